#pragma once
#include <cstdint>
class CKivDlg;
void MouseMove(CKivDlg& dlg, double x, double y);
void MouseDown(CKivDlg& dlg, int16_t button, double x, double y);
void MouseUp(CKivDlg& dlg, int16_t button, double x, double y);
