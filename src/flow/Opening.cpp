// Placeholder: filled in by its subsystem's work.
#include "flow/Opening.h"
#include "app/CKivDlg.h"
void OpeningTick(CKivDlg& dlg) { dlg.KillTimer(5); }
void LoadingStep(CKivDlg&) {}
void SkipOpening(CKivDlg&) {}
