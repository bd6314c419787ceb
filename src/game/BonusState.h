#pragma once
// The part of the state that the bonus item (field/BonusItem) writes.

#include <cstdint>

#include "game/BonusItemState.h"

struct BonusState {
    BonusItemState m_bonusItem;
    int32_t m_nBonusGateCount = 0;
};
