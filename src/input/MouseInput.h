#pragma once
#include <cstdint>
struct GameContext;
void MouseMove(GameContext& g, double x, double y);
void MouseDown(GameContext& g, int16_t button, double x, double y);
void MouseUp(GameContext& g, int16_t button, double x, double y);
