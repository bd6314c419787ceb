#pragma once
// Where the overlay's pieces stand, in drawable pixels, sized from the scene's
// scale so they grow and shrink with the view. Plain arithmetic shared by the
// drawing and by the mapping of clicks onto menu items.

#include "platform/sdl/ViewTransform.h"

struct PixelBox {
    double x = 0, y = 0, w = 0, h = 0;
    bool Contains(double px, double py) const { return x <= px && px < x + w && y <= py && py < y + h; }
};

namespace overlay {

// One text line's height: a third of a field cell, at least 14 pixels while
// the menu still fits.
double LineHeight(const ViewTransform& view);
// The menu's item `index` of `count`, in a column at the centre of the scene.
PixelBox MenuItem(const ViewTransform& view, int index, int count);
// The Quit button under an error text.
PixelBox QuitButton(const ViewTransform& view);
// The fast-forward button, at the top right of the scene; the pass counter
// stands to its left.
PixelBox SpeedButton(const ViewTransform& view);
// A first-pass hint's box, beside the scene point it points at and within the scene.
PixelBox HintBox(const ViewTransform& view, double anchorX, double anchorY);
// Which menu item a pixel falls on, -1 for none.
int MenuItemAt(const ViewTransform& view, int count, double px, double py);

}  // namespace overlay
