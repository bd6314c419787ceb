// Placeholder: filled in by its subsystem's work.
#include "field/Panels.h"
#include "app/CKivDlg.h"
void FillPanel(CKivDlg&, Panel&, const std::vector<int32_t>&) {}
void ShowPanel(CKivDlg&, Panel&) {}
void CompactPanel(CKivDlg&, Panel&) {}
void FollowPointer(CKivDlg&, Panel&) {}
bool UnlockSlot(CKivDlg&, Panel&, int) { return false; }
int32_t KindPrice(const CKivDlg&, int32_t) { return 60; }
void ClearField(CKivDlg&) {}
void StepPanels(CKivDlg&) {}
bool IsPanelBusy(const Panel&) { return false; }
void EmptySlot(CKivDlg&, Panel&, int) {}
int CarrierIndex(const Panel&) { return -1; }
bool DrawPriceLabel(CKivDlg&, Panel&, int) { return false; }
int32_t PriceLabelX(int) { return 0; }
