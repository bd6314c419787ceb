#pragma once
// What the overlay shows this frame, gathered from the game and the window:
// the pass counter, the card tooltip, the red signs, notices, menu, help and
// error pages.

#include <cstdint>

#include "platform/sdl/GameOverlay.h"

struct WindowParts;

OverlayContent BuildOverlay(const WindowParts& parts, uint64_t now);
