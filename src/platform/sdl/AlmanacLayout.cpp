/*
 * Computes where the almanac's button, page, tiles and close button lie, in pixels. Nothing is
 * stored: the page's functions each get the line height from AlmanacLine and scale their sizes by
 * it, so their results fit together only when called with the same view and count.
 */
#include "platform/sdl/AlmanacLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/Backdrop.h"

namespace overlay {

namespace {

PixelBox Scene(const ViewTransform& view)
{
    const double sx = view.PixelX(backdrop::kX1), sy = view.PixelY(backdrop::kY2);
    return PixelBox{sx, sy, view.PixelX(backdrop::kX2) - sx, view.PixelY(backdrop::kY1) - sy};
}

// The page and the grid at a line height, before any fitting.
PixelBox PageAt(const ViewTransform& view, double line)
{
    const PixelBox scene = Scene(view);
    const double w = std::min(scene.w * 0.96, line * 46), h = scene.h * 0.94;
    return PixelBox{scene.x + (scene.w - w) / 2, scene.y + (scene.h - h) / 2, w, h};
}

double TileSide(double line)
{
    return line * 2.6;
}

double Gap(double line)
{
    return line * 0.3;
}

int ColumnsAt(const ViewTransform& view, double line)
{
    const PixelBox page = PageAt(view, line);
    // A row of n tiles has n - 1 gaps, so one gap is added before dividing. With a line of 10 and
    // a page 460 wide, 451 / 29 gives 15 columns.
    const double room = page.w - line * 1.2 + Gap(line);
    return std::max(1, int(std::floor(room / (TileSide(line) + Gap(line)))));
}

// The page's height the grid and the words need at a line height.
double NeededAt(const ViewTransform& view, double line, int count)
{
    // Rounds up: 16 tiles in 15 columns need 2 rows, and a count of 0 still reserves one.
    const int rows = (std::max(1, count) + ColumnsAt(view, line) - 1) / ColumnsAt(view, line);
    // The 2.2 lines above the grid must agree with the top offset in AlmanacTile.
    return line * 2.2 + rows * (TileSide(line) + Gap(line)) + line * (0.8 + kAlmanacWordsLines + 1.6);
}

}  // namespace

PixelBox AlmanacButton(const ViewTransform& view)
{
    // Uses the view's own line height, not the fitted one, so the button does not change with the
    // tile count.
    const double line = LineHeight(view), w = line * 5.2, h = line * 1.1;
    return PixelBox{view.PixelX(backdrop::kX2) - w - line * 0.4, view.PixelY(backdrop::kY2) + line * 0.3, w, h};
}

double AlmanacLine(const ViewTransform& view, int count)
{
    // The largest line up to LineHeight at which it fits, never below a
    // readable 10 pixels; found to half a pixel.
    const auto fits = [&](double line) { return NeededAt(view, line, count) <= PageAt(view, line).h; };
    double high = LineHeight(view);
    if (fits(high) || high <= 10)
        return high;
    double low = 10;
    if (!fits(low))
        return low;
    // Throughout, low fits and high does not, so the result is a size that was tested. Starting
    // from 10 and 20, five halvings bring the span to 0.3125.
    while (high - low > 0.5) {
        const double mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

PixelBox AlmanacPage(const ViewTransform& view, int count)
{
    return PageAt(view, AlmanacLine(view, count));
}

int AlmanacColumns(const ViewTransform& view, int count)
{
    return ColumnsAt(view, AlmanacLine(view, count));
}

PixelBox AlmanacTile(const ViewTransform& view, int index, int count)
{
    const double line = AlmanacLine(view, count);
    const PixelBox page = PageAt(view, line);
    const int columns = ColumnsAt(view, line);
    // A single part-filled row is centred by its own tiles; with several rows, the last one starts
    // at the same left edge as the full ones.
    const int inRow = std::min(columns, std::max(1, count));
    const double side = TileSide(line), gap = Gap(line);
    const double rowWidth = inRow * side + (inRow - 1) * gap;
    const double left = page.x + (page.w - rowWidth) / 2, top = page.y + line * 2.2;
    // With 15 columns, index 16 lands in row 1, column 1, both counted from 0.
    return PixelBox{left + (index % columns) * (side + gap), top + (index / columns) * (side + gap), side, side};
}

int AlmanacTileAt(const ViewTransform& view, int count, double px, double py)
{
    // A point in a gap or outside the grid belongs to no tile and gives -1, as does a count of 0.
    for (int i = 0; i < count; ++i)
        if (AlmanacTile(view, i, count).Contains(px, py))
            return i;
    return -1;
}

PixelBox AlmanacClose(const ViewTransform& view, int count)
{
    const double line = AlmanacLine(view, count);
    const PixelBox page = PageAt(view, line);
    const double w = line * 4.5, h = line * 1.3;
    // Ends 1.8 lines below the page's top, inside the 2.2 lines kept above the grid.
    return PixelBox{page.x + page.w - w - line * 0.5, page.y + line * 0.5, w, h};
}

}  // namespace overlay
