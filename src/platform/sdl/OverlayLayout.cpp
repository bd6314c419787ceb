#include "platform/sdl/OverlayLayout.h"

#include <algorithm>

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

double LineHeight(const ViewTransform& view)
{
    // Readable on a small window, yet the menu's column still fits the scene.
    return std::min(std::max(14.0, view.scale / 3), view.scale * 0.55);
}

PixelBox MenuItem(const ViewTransform& view, int index, int count)
{
    const double h = LineHeight(view) * 1.8, gap = h * 0.25, w = LineHeight(view) * 12;
    const double total = count * h + (count - 1) * gap;
    return PixelBox{CentreX(view) - w / 2, CentreY(view) - total / 2 + index * (h + gap), w, h};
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

PixelBox HintBox(const ViewTransform& view, double anchorX, double anchorY)
{
    const double line = LineHeight(view), w = line * 14, h = line * 3.2;
    const double ax = view.PixelX(anchorX), ay = view.PixelY(anchorY);
    const double left = view.PixelX(backdrop::kX1), right = view.PixelX(backdrop::kX2);
    const double top = view.PixelY(backdrop::kY2), bottom = view.PixelY(backdrop::kY1);
    double x = ax + line * 0.8, y = ay - h - line * 0.8;
    if (x + w > right)
        x = ax - w - line * 0.8;
    if (y < top)
        y = ay + line * 0.8;
    x = std::clamp(x, left, std::max(left, right - w));
    y = std::clamp(y, top, std::max(top, bottom - h));
    return PixelBox{x, y, w, h};
}

int MenuItemAt(const ViewTransform& view, int count, double px, double py)
{
    for (int i = 0; i < count; ++i)
        if (MenuItem(view, i, count).Contains(px, py))
            return i;
    return -1;
}

}  // namespace overlay
