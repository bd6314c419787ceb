/*
 * Computes the pixel boxes of the overlay's menus, buttons, counter and hints from the view alone,
 * keeping no state. Sizes are multiples of one line height, which ColumnLine shrinks until a
 * column and its panel fit the scene. Menu items, settings rows, slider bars and panels all derive
 * from ColumnItem, and the hit tests walk the same boxes, so a change to the column's geometry
 * moves drawing and clicks together.
 */
#include "platform/sdl/OverlayLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/Backdrop.h"

namespace overlay {

namespace {

double CentreX(const ViewTransform& view)
{
    return view.PixelX((backdrop::kX1 + backdrop::kX2) * 0.5);
}

double CentreY(const ViewTransform& view)
{
    return view.PixelY((backdrop::kY1 + backdrop::kY2) * 0.5);
}

}  // namespace

// At scale 60 a line is 20 pixels, at 30 the floor gives 14, and at 20 the cap gives 11. The text
// scale multiplies afterwards, so a large one can pass the cap; ColumnLine then refits columns.
double LineHeight(const ViewTransform& view)
{
    // Readable on a small window, yet the menu's column still fits the scene.
    return std::min(std::max(14.0, view.scale / 3), view.scale * 0.55) * view.textScale;
}

namespace {

// A column's item is 1.8 lines high with a quarter of that between items; its
// panel adds a heading of 2.6 lines above and a line below and at each side.
constexpr double kItemLines = 1.8, kItemGap = kItemLines * 0.25, kHeadLines = 2.6;

// Must match the height ColumnPanel builds, or the fit in ColumnLine goes wrong. Nine items take
// 16.2 + 3.6 + 2.6 + 1 = 23.4 lines.
double ColumnLines(int count)
{
    return count * kItemLines + (count - 1) * kItemGap + kHeadLines + 1;
}

PixelBox ColumnItem(const ViewTransform& view, int index, int count, double width)
{
    const double line = ColumnLine(view, count, width);
    const double h = line * kItemLines, gap = line * kItemGap, w = line * width;
    const double total = count * h + (count - 1) * gap;
    // The panel, not the items alone, is centred: its heading above is taller than its margin below.
    const double top = CentreY(view) - total / 2 + line * (kHeadLines - 1) / 2;
    return PixelBox{CentreX(view) - w / 2, top + index * (h + gap), w, h};
}

}  // namespace

double ColumnLine(const ViewTransform& view, int count, double width)
{
    const double sceneW = (backdrop::kX2 - backdrop::kX1) * view.scale;
    const double sceneH = (backdrop::kY2 - backdrop::kY1) * view.scale;
    // The smallest of the three wins. The 2 added to the width is the panel's one-line margin on
    // each side, and 0.98 leaves a sliver of scene around the panel.
    return std::min({LineHeight(view), sceneH * 0.98 / ColumnLines(count), sceneW * 0.98 / (width + 2)});
}

PixelBox MenuItem(const ViewTransform& view, int index, int count)
{
    return ColumnItem(view, index, count, kMenuWidth);
}

PixelBox ColumnPanel(const ViewTransform& view, int count, double width)
{
    const double line = ColumnLine(view, count, width);
    const PixelBox first = ColumnItem(view, 0, count, width), last = ColumnItem(view, count - 1, count, width);
    return PixelBox{first.x - line, first.y - line * kHeadLines, first.w + 2 * line,
                    last.y + last.h - first.y + line * (kHeadLines + 1)};
}

PixelBox SettingRow(const ViewTransform& view, int index, int count)
{
    return ColumnItem(view, index, count, kSettingsWidth);
}

PixelBox SliderBar(const ViewTransform& view, int index, int count)
{
    const PixelBox row = SettingRow(view, index, count);
    const double line = ColumnLine(view, count, kSettingsWidth);
    // In a row 24 lines wide the bar starts at 13.2 and is 10.2 long, ending 0.6 of a line before
    // the row's edge.
    return PixelBox{row.x + row.w * 0.55, row.y + row.h * 0.3, row.w * 0.45 - line * 0.6, row.h * 0.4};
}

int SettingRowAt(const ViewTransform& view, int count, double px, double py)
{
    // Items have gaps between them, so a point in a gap matches no row and gives -1.
    for (int i = 0; i < count; ++i)
        if (SettingRow(view, i, count).Contains(px, py))
            return i;
    return -1;
}

int SliderPercentAt(const PixelBox& bar, double px)
{
    if (bar.w <= 0)
        return 0;
    const double share = std::clamp((px - bar.x) / bar.w, 0.0, 1.0);
    // Rounds to the nearest of twenty steps: a share of 0.52 gives 10 and so 50 percent, 0.53
    // gives 11 and so 55.
    return int(std::lround(share * 20)) * 5;
}

PixelBox QuitButton(const ViewTransform& view)
{
    const double h = LineHeight(view) * 1.8, w = LineHeight(view) * 6;
    return PixelBox{CentreX(view) - w / 2, view.PixelY(backdrop::kY1) - h * 2.5, w, h};
}

PixelBox SpeedButton(const ViewTransform& view)
{
    const double line = LineHeight(view), w = line * 3.4, h = line * 1.1;
    return PixelBox{view.PixelX(backdrop::kX2) - w - line * 0.4, view.PixelY(backdrop::kY2) + line * 0.3, w, h};
}

PixelBox CounterBox(const ViewTransform& view, double textWidth, bool besideSpeedButton)
{
    const double line = LineHeight(view);
    // The right edge is fixed and the width follows the text, so a longer text grows to the left.
    const double right =
        besideSpeedButton ? SpeedButton(view).x - line * 0.3 : view.PixelX(backdrop::kX2) - line * 0.4;
    return PixelBox{right - textWidth - line * 0.8, view.PixelY(backdrop::kY2) + line * 0.3, textWidth + line * 0.8,
                    line * 1.1};
}

PixelBox HintBox(const ViewTransform& view, double anchorX, double anchorY, double halfW, double halfH)
{
    const double line = LineHeight(view), w = line * 13, h = line * 3.2, gap = line * 0.4;
    const double left = view.PixelX(backdrop::kX1), right = view.PixelX(backdrop::kX2);
    const double top = view.PixelY(backdrop::kY2), bottom = view.PixelY(backdrop::kY1);
    const double clearLeft = view.PixelX(anchorX - halfW), clearRight = view.PixelX(anchorX + halfW);
    const double clearTop = view.PixelY(anchorY + halfH), clearBottom = view.PixelY(anchorY - halfH);
    // Puts the anchor a fifth of the way into the box unless a scene edge pushes it. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp requires, when the
    // scene is narrower than the box.
    const double x = std::clamp(view.PixelX(anchorX) - w * 0.2, left, std::max(left, right - w));
    if (clearBottom + gap + h <= bottom)
        return PixelBox{x, clearBottom + gap, w, h};
    if (clearTop - gap - h >= top)
        return PixelBox{x, clearTop - gap - h, w, h};
    const double y = std::clamp(view.PixelY(anchorY) - h / 2, top, std::max(top, bottom - h));
    if (clearRight + gap + w <= right)
        return PixelBox{clearRight + gap, y, w, h};
    // The left side is the last resort and is taken without a test for room; the max only keeps
    // the box's left edge inside the scene.
    return PixelBox{std::max(left, clearLeft - gap - w), y, w, h};
}

int MenuItemAt(const ViewTransform& view, int count, double px, double py)
{
    for (int i = 0; i < count; ++i)
        if (MenuItem(view, i, count).Contains(px, py))
            return i;
    return -1;
}

}  // namespace overlay
