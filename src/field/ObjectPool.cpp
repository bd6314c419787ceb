// Placeholder: filled in by its subsystem's work.
#include "field/ObjectPool.h"
#include "app/CKivDlg.h"
int32_t FindImage(const CKivDlg&, int32_t, int32_t) { return 0; }
int32_t CreateObjectFromKind(CKivDlg&, int32_t, float, float, float, float, float, float, int32_t) { return 0; }
bool IsCellTaken(const CKivDlg&, int32_t, int32_t) { return true; }
void StepObjects(CKivDlg&) {}
int FirstFreeSlot(const CKivDlg&) { return -1; }
