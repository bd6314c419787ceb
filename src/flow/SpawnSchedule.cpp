// Placeholder: filled in by its subsystem's work.
#include "flow/SpawnSchedule.h"
#include "app/CKivDlg.h"
void RunSpawnSchedule(CKivDlg&) {}
void OnPassLost(CKivDlg&, int) {}
void SelectCurrentPass(CKivDlg&) {}
