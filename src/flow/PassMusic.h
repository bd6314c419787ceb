#pragma once
// The music of play. A pass may name its own loop of the game's sound group
// (the pass key "music"); a pass without one plays the shared play music, so
// a pack that names none sounds exactly as it always has.
#include <cstdint>

#include "game/GameContext.h"

// The key of the loop the current pass plays; endless waves play the loop of
// the pack's last pass.
int32_t PassMusicKey(const GameState& state);
// Stops the shared play music and every other loop a pass of the pack names,
// so a pass change never leaves the previous pass's loop running.
void StopPassMusic(GameContext& g);
void PlayPassMusic(GameContext& g, bool loop);
