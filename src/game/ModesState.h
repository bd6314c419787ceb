#pragma once
// The part of the state for the pack's optional modes of play: the pass
// select and endless play. flow/ runs them, field/ draws their buttons, data/
// reads their switches and progress.

#include "game/Endless.h"
#include "game/PassSelect.h"

struct ModesState {
    PassSelectState m_passSelect;      // off unless the pack's setting section turns it on
    EndlessState m_endless;            // off unless the pack's setting section turns it on
};
