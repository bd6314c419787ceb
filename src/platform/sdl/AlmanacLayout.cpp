#include "platform/sdl/AlmanacLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/Backdrop.h"

namespace overlay {

namespace {

double TileSide(const ViewTransform& view)
{
    return LineHeight(view) * 2.6;
}

double Gap(const ViewTransform& view)
{
    return LineHeight(view) * 0.3;
}

}  // namespace

PixelBox AlmanacButton(const ViewTransform& view)
{
    const double line = LineHeight(view), w = line * 5.2, h = line * 1.1;
    return PixelBox{view.PixelX(backdrop::kX2) - w - line * 0.4, view.PixelY(backdrop::kY2) + line * 0.3, w, h};
}

PixelBox AlmanacPage(const ViewTransform& view)
{
    const double sx = view.PixelX(backdrop::kX1), sy = view.PixelY(backdrop::kY2);
    const double sw = view.PixelX(backdrop::kX2) - sx, sh = view.PixelY(backdrop::kY1) - sy;
    const double w = std::min(sw * 0.96, LineHeight(view) * 46), h = sh * 0.94;
    return PixelBox{sx + (sw - w) / 2, sy + (sh - h) / 2, w, h};
}

int AlmanacColumns(const ViewTransform& view)
{
    const PixelBox page = AlmanacPage(view);
    const double room = page.w - LineHeight(view) * 1.2 + Gap(view);
    return std::max(1, int(std::floor(room / (TileSide(view) + Gap(view)))));
}

PixelBox AlmanacTile(const ViewTransform& view, int index, int count)
{
    const PixelBox page = AlmanacPage(view);
    const int columns = AlmanacColumns(view);
    const int inRow = std::min(columns, std::max(1, count));
    const double side = TileSide(view), gap = Gap(view);
    const double rowWidth = inRow * side + (inRow - 1) * gap;
    const double left = page.x + (page.w - rowWidth) / 2, top = page.y + LineHeight(view) * 2.2;
    return PixelBox{left + (index % columns) * (side + gap), top + (index / columns) * (side + gap), side, side};
}

int AlmanacTileAt(const ViewTransform& view, int count, double px, double py)
{
    for (int i = 0; i < count; ++i)
        if (AlmanacTile(view, i, count).Contains(px, py))
            return i;
    return -1;
}

PixelBox AlmanacClose(const ViewTransform& view)
{
    const PixelBox page = AlmanacPage(view);
    const double line = LineHeight(view), w = line * 4.5, h = line * 1.3;
    return PixelBox{page.x + page.w - w - line * 0.5, page.y + line * 0.5, w, h};
}

}  // namespace overlay
