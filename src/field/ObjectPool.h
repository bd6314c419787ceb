#pragma once
#include <cstdint>
class CKivDlg;
int32_t FindImage(const CKivDlg& dlg, int32_t group, int32_t key);
int32_t CreateObjectFromKind(CKivDlg& dlg, int32_t code, float x1, float y1, float z1, float x2, float y2,
                             float z2, int32_t side);
bool IsCellTaken(const CKivDlg& dlg, int32_t x, int32_t y);
void StepObjects(CKivDlg& dlg);
// Index of the first free slot of the pool, or -1.
int FirstFreeSlot(const CKivDlg& dlg);
