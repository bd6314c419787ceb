/*
 * Asks overlay::HintBox for a box beside each of several spots, on screens of different shapes,
 * and checks where it lands. One view, fitted to the backdrop's bounds, maps both the scene's
 * edges and the spot to pixels, so all comparisons are made in the same units.
 */
#include <gtest/gtest.h>

#include "platform/sdl/Backdrop.h"
#include "platform/sdl/OverlayLayout.h"

namespace {

// A hint's box stays inside the scene and never covers what it points at,
// so the click the hint asks for always reaches the game.
TEST(HintBox, StaysInTheSceneAndOffWhatItPointsAt)
{
    // Each spot is a centre with half sizes in scene units: the cell at 9.5 with 0.5 covers x from
    // 9 to 10.
    const struct { const char* what; double x, y, halfW, halfH; } spots[] = {
        {"the cannon's zone", 0, 1, 1, 1},
        {"a card of the panel", 1.525, 4.17, 0.3, 0.33},
        {"the start button", 3.0, 0.25, 0.9, 0.3},
        {"a card in the bar", 1.1, 5.7, 0.3, 0.33},
        {"a cell of the bottom row", 0.5, 0.5, 0.5, 0.5},
        {"a cell at the far right", 9.5, 2.5, 0.5, 0.5},
    };
    const struct { int w, h; } screens[] = {{1920, 1080}, {1280, 1024}, {1024, 768}, {800, 450}};
    for (const auto& screen : screens) {
        const ViewTransform view = ViewTransform::Fit(backdrop::kX1, backdrop::kY1, backdrop::kX2, backdrop::kY2, 0, 0,
                                                      screen.w, screen.h);
        const double left = view.PixelX(backdrop::kX1), right = view.PixelX(backdrop::kX2);
        // Scene y grows upward and pixel y downward, so kY2 gives the top.
        const double top = view.PixelY(backdrop::kY2), bottom = view.PixelY(backdrop::kY1);
        for (const auto& s : spots) {
            const PixelBox b = overlay::HintBox(view, s.x, s.y, s.halfW, s.halfH);
            const std::string where = std::string(s.what) + " at " + std::to_string(screen.w) + "x" +
                                      std::to_string(screen.h);
            EXPECT_GE(b.x, left - 1e-6) << where;
            EXPECT_LE(b.x + b.w, right + 1e-6) << where;
            EXPECT_GE(b.y, top - 1e-6) << where;
            EXPECT_LE(b.y + b.h, bottom + 1e-6) << where;
            const double cl = view.PixelX(s.x - s.halfW), cr = view.PixelX(s.x + s.halfW);
            const double ct = view.PixelY(s.y + s.halfH), cb = view.PixelY(s.y - s.halfH);
            // The comparisons are strict, so a box that only touches the spot's edge does not
            // overlap it.
            const bool overlaps = b.x < cr && cl < b.x + b.w && b.y < cb && ct < b.y + b.h;
            EXPECT_FALSE(overlaps) << where;
        }
    }
}

}  // namespace
