// Placeholder: filled in by its subsystem's work.
#include "field/BonusItem.h"
#include "app/CKivDlg.h"
void BonusGate(CKivDlg&) {}
void PlaceBonusItem(CKivDlg&) {}
void StepBonusItem(CKivDlg&) {}
