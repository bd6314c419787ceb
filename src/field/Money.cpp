// The money counter: one picture at the upper left that the amount is written
// into, and the one rule every cost obeys (money never goes below 0).
#include "field/Money.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/GameContext.h"

void CreateMoneyCounter(GameContext& g, float x, float y, float w, float h)
{
    // The counter gets a picture of its own, not the image-table entry of the
    // same file, so writing the amount into it never touches a price label.
    g.state.m_nMoneyImage = g.draw.LoadImageFile(".\\gameresource\\gameimgs\\d_50000_50006.png");
    g.state.m_nMoneyObj = g.draw.AddImageObject(x, y, 3.0f, x + w, y + h, 3.0f, 0);
}

void ShowMoney(GameContext& g, int32_t value, bool show)
{
    // Before loading there is nothing to show it on.
    if (g.state.m_nMoneyImage <= 0 || g.state.m_nMoneyObj <= 0)
        return;
    if (!show) {
        g.draw.SetObjectImage(g.state.m_nMoneyObj, 0);
        return;
    }
    g.draw.SetObjectImage(g.state.m_nMoneyObj, g.state.m_nMoneyImage);
    g.draw.DrawTextOnImage(g.state.m_nMoneyImage, std::to_string(value), 255, 0, 0, 55, 57, "Arial", 24);
}

namespace {

// Computed wide so that a modder's huge or negative price cannot wrap.
int32_t WithinInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

void SpendMoney(MoneyState& money, int32_t amount)
{
    // Only a cost stops at 0.
    money.m_nMoney = WithinInt32(std::max<int64_t>(static_cast<int64_t>(money.m_nMoney) - amount, 0));
}

void EarnMoney(MoneyState& money, int32_t amount)
{
    // No floor here: a gain on top of a negative saved amount, or a card of
    // negative price given back, adds exactly what it says.
    money.m_nMoney = WithinInt32(static_cast<int64_t>(money.m_nMoney) + amount);
}

void AddReward(MoneyState& money, int32_t amount)
{
    // A saved fortune near the top of int32 stays at the largest amount
    // instead of turning negative.
    money.m_nMoney = static_cast<int32_t>(std::min<int64_t>(int64_t{money.m_nMoney} + amount, INT32_MAX));
}

void SetMoney(MoneyState& money, int32_t amount)
{
    money.m_nMoney = amount;
}
