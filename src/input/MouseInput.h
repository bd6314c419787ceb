#pragma once
#include <cstdint>

#include "input/PressRefusal.h"

struct GameContext;
void MouseMove(GameContext& g, double x, double y);
// Says why, when the rules refused the press (a card or a drop they turned down).
PressRefusal MouseDown(GameContext& g, int16_t button, double x, double y);
void MouseUp(GameContext& g, int16_t button, double x, double y);
