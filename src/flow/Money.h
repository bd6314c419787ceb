#pragma once
#include <cstdint>
class CKivDlg;
void CreateMoneyCounter(CKivDlg& dlg, float x, float y, float w, float h);
void ShowMoney(CKivDlg& dlg, int32_t value, bool show);
// m_nMoney -= amount, stopping at 0.
void SpendMoney(CKivDlg& dlg, int32_t amount);
// m_nMoney += amount, kept within int32 (no floor at 0).
void EarnMoney(CKivDlg& dlg, int32_t amount);
