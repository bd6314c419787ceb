#pragma once
// The part of the state for the pack's optional modes of play: the pass
// select, endless play and whether code 0 gets a card. flow/ runs them, field/ draws their buttons, data/
// reads their switches and progress.

#include "game/Endless.h"
#include "game/PassSelect.h"

struct ModesState {
    PassSelectState m_passSelect;      // off unless the pack's setting section turns it on
    EndlessState m_endless;            // off unless the pack's setting section turns it on
    // The empty first piece of a stored getanimal value, and a pass that
    // brings no kind, give code 0: a card with no picture. The pack's setting
    // section may leave it out; without the key it shows, as it always has.
    bool m_blankCard = true;
};
