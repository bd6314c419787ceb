// Placeholder: filled in by its subsystem's work.
#include "input/CardOps.h"
#include "app/CKivDlg.h"
// The answer is -1 for any point, which cannot be mistaken for a slot because indexes start at 0.
int HitSlot(const Panel&, float, float) { return -1; }
// The empty braces keep the defaults of SlotPos, so index is -1 and x and y name no place.
SlotPos FindFreeSlot(const Panel&) { return {}; }
SlotPos FindLockedCard(const Panel&, int32_t) { return {}; }
int FindCardByKind(const Panel&, int32_t) { return -1; }
int32_t PickedKind(const Panel&) { return 0; }
void ClearSelection(CKivDlg&, Panel&) {}
bool CancelPick(CKivDlg&, Panel&) { return false; }
bool LockSlot(CKivDlg&, Panel&, int) { return false; }
void PickCard(CKivDlg&, Panel&, int) {}
void SendCard(CKivDlg&, Panel&, int, float, float, float, float) {}
void HidePanel(CKivDlg&, Panel&, bool) {}
void UpdateHover(CKivDlg&, Panel&, float, float) {}
// Every kind gets the same 3.
int32_t KindCoolTime(const CKivDlg&, int32_t) { return 3; }
bool RefreshKindStats(const CKivDlg&, int32_t, ObjectRecord&) { return false; }
