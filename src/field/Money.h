#pragma once
#include <cstdint>
struct GameContext;
void CreateMoneyCounter(GameContext& g, float x, float y, float w, float h);
void ShowMoney(GameContext& g, int32_t value, bool show);
// m_nMoney -= amount, stopping at 0.
void SpendMoney(GameContext& g, int32_t amount);
// m_nMoney += amount, kept within int32 (no floor at 0).
void EarnMoney(GameContext& g, int32_t amount);
