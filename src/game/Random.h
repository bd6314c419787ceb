#pragma once
#include <cstdint>
struct GameState;
// A uniform integer in [lo, hi] from the game's generator, computed from one
// 32-bit output in double precision the way the game always has.
int32_t RandInt(GameState& state, int32_t lo, int32_t hi);
