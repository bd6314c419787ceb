// The money counter: one picture at the upper left that the amount is written
// into, and the one rule every cost obeys (money never goes below 0).
#include "flow/Money.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/CKivDlg.h"

void CreateMoneyCounter(CKivDlg& dlg, float x, float y, float w, float h)
{
    // The counter gets a picture of its own, not the image-table entry of the
    // same file, so writing the amount into it never touches a price label.
    dlg.m_nMoneyImage = dlg.m_ctrlDraw.LoadImageFile(".\\gameresource\\gameimgs\\d_50000_50006.png");
    dlg.m_nMoneyObj = dlg.m_ctrlDraw.AddImageObject(x, y, 3.0f, x + w, y + h, 3.0f, 0);
}

void ShowMoney(CKivDlg& dlg, int32_t value, bool show)
{
    // Before loading there is nothing to show it on.
    if (dlg.m_nMoneyImage <= 0 || dlg.m_nMoneyObj <= 0)
        return;
    if (!show) {
        dlg.m_ctrlDraw.SetObjectImage(dlg.m_nMoneyObj, 0);
        return;
    }
    dlg.m_ctrlDraw.SetObjectImage(dlg.m_nMoneyObj, dlg.m_nMoneyImage);
    dlg.m_ctrlDraw.DrawTextOnImage(dlg.m_nMoneyImage, std::to_string(value), 255, 0, 0, 55, 57, "Arial", 24);
}

namespace {

// Computed wide so that a modder's huge or negative price cannot wrap.
int32_t WithinInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

void SpendMoney(CKivDlg& dlg, int32_t amount)
{
    // Only a cost stops at 0.
    dlg.m_nMoney = WithinInt32(std::max<int64_t>(static_cast<int64_t>(dlg.m_nMoney) - amount, 0));
}

void EarnMoney(CKivDlg& dlg, int32_t amount)
{
    // No floor here: a gain on top of a negative saved amount, or a card of
    // negative price given back, adds exactly what it says.
    dlg.m_nMoney = WithinInt32(static_cast<int64_t>(dlg.m_nMoney) + amount);
}
