// Placeholder: filled in by its subsystem's work.
#include "input/MouseInput.h"
#include "app/CKivDlg.h"
void MouseMove(CKivDlg&, double, double) {}
void MouseDown(CKivDlg&, int16_t, double, double) {}
void MouseUp(CKivDlg&, int16_t, double, double) {}
