#pragma once
#include <cstdint>

struct GameState;

// The image id of picture (group, key) in the image table; 0 when there is
// none, and always 0 for (0, 0), which names no picture.
int32_t FindImage(const GameState& state, int32_t group, int32_t key);
