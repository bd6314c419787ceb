#pragma once
// Feeding a hungry unit on the field by a click on it.

struct GameContext;

// A click at (x, y) on a hungry unit feeds it, whether or not the money covers
// it; true when it did, which keeps the click from firing the cannon.
bool RefillAt(GameContext& g, double x, double y);
