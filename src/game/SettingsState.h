#pragma once
// The part of the state the player sets from outside the game's rules: the
// command line and the window's settings (main/) write it.

#include "game/Difficulty.h"

struct SettingsState {
    Difficulty m_difficulty = Difficulty::Normal;  // the player's setting; Normal plays the pack as it is
};
