#pragma once
// A rectangle of the scene, in scene units, (x, y) its lower-left corner: a
// button the player presses and a script finds in the state.

struct ButtonBox {
    float x = 0, y = 0, w = 0, h = 0;

    // Open on every side, like the shovel's and the cards' own hit tests.
    bool Contains(double px, double py) const { return x < px && px < x + w && y < py && py < y + h; }
};
