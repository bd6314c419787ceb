// Placeholder: filled in by its subsystem's work.
#include "flow/Money.h"
#include "app/CKivDlg.h"
void CreateMoneyCounter(CKivDlg&, float, float, float, float) {}
void ShowMoney(CKivDlg&, int32_t, bool) {}
void SpendMoney(CKivDlg& dlg, int32_t amount) { dlg.m_nMoney = dlg.m_nMoney - amount < 0 ? 0 : dlg.m_nMoney - amount; }
