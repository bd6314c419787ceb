// Placeholder: filled in by its subsystem's work.
#include "flow/ResultSequences.h"
#include "app/CKivDlg.h"
int PassEndStep(CKivDlg&) { return 300; }
void FinaleTick(CKivDlg& dlg) { dlg.KillTimer(3); }
void FailureTick(CKivDlg& dlg) { dlg.KillTimer(4); }
void RecordPendingReward(CKivDlg&) {}
