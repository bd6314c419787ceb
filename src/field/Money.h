#pragma once
#include <cstdint>

#include "game/MoneyState.h"

struct GameContext;
void CreateMoneyCounter(GameContext& g, float x, float y, float w, float h);
void ShowMoney(GameContext& g, int32_t value, bool show);
// m_nMoney -= amount, stopping at 0.
void SpendMoney(MoneyState& money, int32_t amount);
// m_nMoney += amount, kept within int32 (no floor at 0).
void EarnMoney(MoneyState& money, int32_t amount);
// m_nMoney += amount, stopping at the top of int32 only: the rewards of a
// won pass, of the finale and of the bonus item.
void AddReward(MoneyState& money, int32_t amount);
// After a loss the player starts again with a set amount.
void SetMoney(MoneyState& money, int32_t amount);
