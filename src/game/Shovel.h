#pragma once
// The shovel at the right end of the selection bar: a pack switches it on
// with `shovel=1` in its setting section. Picked, it takes the next click on
// one of the player's units off the field for half the unit's price.

#include <cstdint>

struct ShovelState {
    bool enabled = false;  // the pack's `shovel` key; off, nothing of it exists
    bool shown = false;    // drawn beside the bar
    bool picked = false;   // the next left click digs
    float x = 6.125f, y = 5.375f, w = 0.75f, h = 0.75f;  // scene units, (x, y) the lower-left corner
    int32_t object = 0;    // its picture object, made when first shown

    bool Contains(double px, double py) const { return x < px && px < x + w && y < py && py < y + h; }
};
