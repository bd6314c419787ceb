#pragma once
// The part of the state that the money routines (field/Money) write: the
// amount and the counter that shows it.

#include <cstdint>

struct MoneyState {
    int32_t m_nMoney = 500;
    int32_t m_nMoneyImage = 0;
    int32_t m_nMoneyObj = 0;
};
