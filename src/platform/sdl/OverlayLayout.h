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
// the menu still fits, times the player's interface scale.
double LineHeight(const ViewTransform& view);
// The line height of a column of `count` items `width` lines wide in a panel
// at the centre of the scene: LineHeight, made smaller when the column and its
// panel would not fit the scene at it.
double ColumnLine(const ViewTransform& view, int count, double width);
// The menu's item `index` of `count`, in a column at the centre of the scene.
inline constexpr double kMenuWidth = 12;  // in lines
PixelBox MenuItem(const ViewTransform& view, int index, int count);
// The panel behind a column of `count` items, with room for its heading above.
PixelBox ColumnPanel(const ViewTransform& view, int count, double width);
// The settings page: its row `index` of `count`, wider than the menu's items
// for the window's longer words, and a slider's bar at the right of its row.
inline constexpr double kSettingsWidth = 24;  // in lines
PixelBox SettingRow(const ViewTransform& view, int index, int count);
PixelBox SliderBar(const ViewTransform& view, int index, int count);
int SettingRowAt(const ViewTransform& view, int count, double px, double py);
// The percent a slider's bar stands for at pixel column px, in steps of 5.
int SliderPercentAt(const PixelBox& bar, double px);
// The Quit button under an error text.
PixelBox QuitButton(const ViewTransform& view);
// The fast-forward button, at the top right of the scene; the pass counter
// stands to its left.
PixelBox SpeedButton(const ViewTransform& view);
// The pass counter's box for a text `textWidth` pixels wide: left of the
// fast-forward button when it shows, else at the top right of the scene.
PixelBox CounterBox(const ViewTransform& view, double textWidth, bool besideSpeedButton);
// A first-pass hint's box, within the scene and clear of what it points at
// (the scene box of half sizes halfW, halfH around the point): below it,
// else above, else to its right.
PixelBox HintBox(const ViewTransform& view, double anchorX, double anchorY, double halfW, double halfH);
// Which menu item a pixel falls on, -1 for none.
int MenuItemAt(const ViewTransform& view, int count, double px, double py);

}  // namespace overlay
