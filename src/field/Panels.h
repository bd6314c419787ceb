#pragma once
#include <cstdint>
#include <vector>
class CKivDlg;
struct Panel;
void FillPanel(CKivDlg& dlg, Panel& p, const std::vector<int32_t>& codes);
void ShowPanel(CKivDlg& dlg, Panel& p);
void CompactPanel(CKivDlg& dlg, Panel& p);
void FollowPointer(CKivDlg& dlg, Panel& p);
bool UnlockSlot(CKivDlg& dlg, Panel& p, int i);
int32_t KindPrice(const CKivDlg& dlg, int32_t code);
void ClearField(CKivDlg& dlg);
void StepPanels(CKivDlg& dlg);
bool IsPanelBusy(const Panel& p);
void EmptySlot(CKivDlg& dlg, Panel& p, int i);
// Index of the panel's carrier (its last slot with carrier set), or -1.
int CarrierIndex(const Panel& p);
// Writes slot k's price into its label picture and shows it on label k; false
// when there is no label picture.
bool DrawPriceLabel(CKivDlg& dlg, Panel& bar, int k);
// x of the price text for a price of L digits.
int32_t PriceLabelX(int digits);
