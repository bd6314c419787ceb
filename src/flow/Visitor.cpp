// Placeholder: filled in by its subsystem's work.
#include "flow/Visitor.h"
#include "app/CKivDlg.h"
void VisitorGate(CKivDlg&) {}
void VisitorTick(CKivDlg& dlg) { dlg.KillTimer(6); }
void CancelVisitor(CKivDlg&) {}
