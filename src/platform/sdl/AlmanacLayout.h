#pragma once
// Where the almanac's pieces stand, in drawable pixels: its button by the
// collection panel, the page, the grid of kinds and the close button. Shared
// by the drawing and by the mapping of clicks, as the menu's layout is.

#include "platform/sdl/OverlayLayout.h"

namespace overlay {

// The button that opens the almanac, at the top right of the scene while the
// collection panel shows (the fast-forward button's place during play).
PixelBox AlmanacButton(const ViewTransform& view);
// The page's line height for a grid of `count` kinds: LineHeight, made
// smaller when the grid and the chosen kind's words would not fit the page.
double AlmanacLine(const ViewTransform& view, int count);
// The lines kept under the grid for the chosen kind's name, words and figures.
inline constexpr double kAlmanacWordsLines = 8;
PixelBox AlmanacPage(const ViewTransform& view, int count);
// The grid's cell of kind `index` of `count`, in rows from the page's top.
PixelBox AlmanacTile(const ViewTransform& view, int index, int count);
// How many cells a row of the grid holds.
int AlmanacColumns(const ViewTransform& view, int count);
// The kind's cell under a pixel, -1 for none.
int AlmanacTileAt(const ViewTransform& view, int count, double px, double py);
PixelBox AlmanacClose(const ViewTransform& view, int count);

}  // namespace overlay
