// The view of the window: the scene's view box fitted into the window with its
// aspect kept and centred, shifted by the pan, and the mouse mapped back.

#include <gtest/gtest.h>

#include <cmath>

#include "draw/SceneModel.h"
#include "platform/sdl/Backdrop.h"
#include "platform/sdl/OverlayLayout.h"
#include "platform/sdl/ViewMapping.h"
#include "platform/sdl/ViewTransform.h"

namespace {

struct FitCase {
    int width, height;
    int panX, panY;
};

class WindowViewTest : public ::testing::TestWithParam<FitCase> {};

SceneModel StartUpView(int panX, int panY)
{
    // The box the game fits at start-up.
    SceneModel scene;
    scene.viewX1 = -0.2001f;
    scene.viewY1 = -0.2001f;
    scene.viewX2 = 8.0f;
    scene.viewY2 = 6.2f;
    scene.panX = panX;
    scene.panY = panY;
    return scene;
}

TEST_P(WindowViewTest, SceneToPixelAndBackIsTheSamePoint)
{
    const FitCase c = GetParam();
    const ViewTransform v = ViewTransform::Fit(StartUpView(c.panX, c.panY), c.width, c.height);
    for (double x : {-1.0, 0.0, 2.5, 7.75, 10.0})
        for (double y : {-0.2, 0.0, 3.3, 6.25}) {
            EXPECT_NEAR(v.SceneX(v.PixelX(x)), x, 1e-9);
            EXPECT_NEAR(v.SceneY(v.PixelY(y)), y, 1e-9);
        }
    for (double px : {0.0, 17.0, c.width - 1.0})
        EXPECT_NEAR(v.PixelX(v.SceneX(px)), px, 1e-9);
}

TEST_P(WindowViewTest, BoxFitsWithItsAspectKeptAndCentred)
{
    const FitCase c = GetParam();
    const ViewTransform v = ViewTransform::Fit(StartUpView(0, 0), c.width, c.height);
    const double left = v.PixelX(-0.2001f), right = v.PixelX(8.0f);
    const double top = v.PixelY(6.2f), bottom = v.PixelY(-0.2001f);
    // Same scale both ways: the box keeps its shape.
    EXPECT_NEAR((right - left) / (bottom - top), (8.0f - -0.2001f) / (6.2f - -0.2001f), 1e-6);
    // It touches two opposite window edges and leaves equal margins on the others.
    const bool fillsWidth = std::abs(right - left - c.width) < 1e-6;
    const bool fillsHeight = std::abs(bottom - top - c.height) < 1e-6;
    EXPECT_TRUE(fillsWidth || fillsHeight);
    EXPECT_NEAR(left, c.width - right, 1e-6);
    EXPECT_NEAR(top, c.height - bottom, 1e-6);
    EXPECT_LT(top, bottom) << "scene y grows upward, window y downward";
}

TEST_P(WindowViewTest, PanShiftsEveryPointByThePanPixels)
{
    const FitCase c = GetParam();
    const ViewTransform still = ViewTransform::Fit(StartUpView(0, 0), c.width, c.height);
    const ViewTransform panned = ViewTransform::Fit(StartUpView(c.panX, c.panY), c.width, c.height);
    EXPECT_NEAR(panned.PixelX(3.0) - still.PixelX(3.0), c.panX, 1e-9);
    EXPECT_NEAR(panned.PixelY(4.0) - still.PixelY(4.0), c.panY, 1e-9);
    // A click at a pixel names the point under it in the panned view.
    EXPECT_NEAR(panned.SceneY(still.PixelY(4.0) + c.panY), 4.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowViewTest,
                         ::testing::Values(FitCase{1280, 720, 0, 2}, FitCase{1024, 768, 3, -2},
                                           FitCase{800, 1200, -5, 7}, FitCase{1920, 1050, 0, -2}),
                         [](const auto& info) {
                             // 1024x768_pan3_m2: the window and the pan, a minus written m.
                             auto n = [](int v) { return (v < 0 ? "m" : "") + std::to_string(v < 0 ? -v : v); };
                             const FitCase& c = info.param;
                             return std::to_string(c.width) + "x" + std::to_string(c.height) + "_pan" + n(c.panX) +
                                    "_" + n(c.panY);
                         });

TEST(WindowViewFit, KnownPixelsAtSixteenByNine)
{
    // 720 / 6.4001 pixels a unit; the box is 8.2001 units wide, centred in 1280.
    const ViewTransform v = ViewTransform::Fit(StartUpView(0, 0), 1280, 720);
    const double scale = 720 / (6.2 - double(-0.2001f));
    EXPECT_NEAR(v.scale, scale, 1e-3);
    EXPECT_NEAR(v.PixelY(6.2f), 0.0, 1e-3);
    EXPECT_NEAR(v.PixelY(-0.2001f), 720.0, 1e-3);
    EXPECT_NEAR(v.PixelX(0.0), (1280 - 8.2001 * scale) / 2 + 0.2001 * scale, 1e-2);
}

TEST(WindowViewFit, DegenerateBoxGivesAFiniteView)
{
    const ViewTransform v = ViewTransform::Fit(1, 1, 1, 1, 0, 0, 640, 480);
    EXPECT_TRUE(std::isfinite(v.scale));
    EXPECT_NEAR(v.SceneX(v.PixelX(1.0)), 1.0, 1e-6);
}

// What the game window shows: the backdrop, whatever the window's shape.
struct Screen {
    const char* name;
    int width, height;
};

class WindowShownTest : public ::testing::TestWithParam<Screen> {};

TEST_P(WindowShownTest, TheWholeFieldTheCannonAndTheBarAreShownWithTheAspectKept)
{
    const Screen sc = GetParam();
    const SceneModel scene = StartUpView(0, 0);
    const SceneRect shown = ViewTransform::Shown(scene);
    EXPECT_EQ(shown, (SceneRect{backdrop::kX1, backdrop::kY1, backdrop::kX2, backdrop::kY2}))
        << "the start-up box lies within the backdrop";
    const ViewTransform v = ViewTransform::ForWindow(scene, sc.width, sc.height);
    // The field x 0..10, y 0..5, the cannon at x -1 and the bar up to y 6.25 are inside the window.
    for (const auto& [x, y] : {std::pair{-1.0, 0.0}, {0.0, 0.0}, {10.0, 0.0}, {10.0, 5.0}, {0.0, 6.25}, {6.0, 6.25}}) {
        EXPECT_GE(v.PixelX(x), -1e-6) << x;
        EXPECT_LE(v.PixelX(x), sc.width + 1e-6) << x;
        EXPECT_GE(v.PixelY(y), -1e-6) << y;
        EXPECT_LE(v.PixelY(y), sc.height + 1e-6) << y;
    }
    // The backdrop fills the window one way and is centred the other way
    // (letterbox or pillarbox), one scale for both directions.
    const ViewMapping m = ViewMapping::Of(v, shown, sc.width, sc.height, sc.width, sc.height);
    const bool fillsWidth = std::abs(m.right - m.left - sc.width) < 1e-6;
    const bool fillsHeight = std::abs(m.bottom - m.top - sc.height) < 1e-6;
    EXPECT_TRUE(fillsWidth || fillsHeight);
    EXPECT_NEAR(m.left, sc.width - m.right, 1e-6);
    EXPECT_NEAR(m.top, sc.height - m.bottom, 1e-6);
    EXPECT_NEAR((m.right - m.left) / (m.bottom - m.top), 16.0 / 9.0, 1e-9);
}

TEST_P(WindowShownTest, BackgroundCellsLandOnTheFieldCells)
{
    // A background picture is stretched over the backdrop: a picture's pixel
    // at a fraction of its size lands at the same fraction of the backdrop's
    // pixels. A cell corner painted where the backdrop's mapping puts scene
    // (c, r) must be the pixel the scene's objects use for (c, r).
    const Screen sc = GetParam();
    const ViewTransform v = ViewTransform::ForWindow(StartUpView(0, 0), sc.width, sc.height);
    const double left = v.PixelX(backdrop::kX1), right = v.PixelX(backdrop::kX2);
    const double top = v.PixelY(backdrop::kY2), bottom = v.PixelY(backdrop::kY1);
    for (int c = 0; c <= 10; ++c)
        for (int r = 0; r <= 5; ++r) {
            const double fx = (c - backdrop::kX1) / (backdrop::kX2 - backdrop::kX1);
            const double fy = (backdrop::kY2 - r) / (backdrop::kY2 - backdrop::kY1);
            EXPECT_NEAR(left + fx * (right - left), v.PixelX(c), 1e-6);
            EXPECT_NEAR(top + fy * (bottom - top), v.PixelY(r), 1e-6);
        }
}

TEST_P(WindowShownTest, MenuItemsStackInsideTheSceneAndAreFoundAgainByTheirPixels)
{
    const Screen sc = GetParam();
    const ViewTransform v = ViewTransform::ForWindow(StartUpView(0, 0), sc.width, sc.height);
    for (int i = 0; i < 5; ++i) {
        const PixelBox b = overlay::MenuItem(v, i, 5);
        EXPECT_EQ(overlay::MenuItemAt(v, 5, b.x + b.w / 2, b.y + b.h / 2), i);
        EXPECT_GE(b.y, v.PixelY(backdrop::kY2));
        EXPECT_LE(b.y + b.h, v.PixelY(backdrop::kY1));
        if (i > 0) {
            const PixelBox above = overlay::MenuItem(v, i - 1, 5);
            EXPECT_GT(b.y, above.y + above.h);
        }
    }
    EXPECT_EQ(overlay::MenuItemAt(v, 5, 1, 1), -1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShownTest,
                         ::testing::Values(Screen{"wide16x9", 1280, 720}, Screen{"wide16x10", 1920, 1200},
                                           Screen{"qhd", 2560, 1440}, Screen{"four3", 1024, 768},
                                           Screen{"ultrawide21x9", 2560, 1080}, Screen{"hidpi", 3840, 2400},
                                           Screen{"portrait", 720, 1280}, Screen{"tiny", 160, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowShown, ALargerViewBoxIsShownWholeAtTheBackdropsShape)
{
    SceneModel scene = StartUpView(0, 0);
    scene.viewX1 = -5;
    scene.viewX2 = 20;
    const SceneRect r = ViewTransform::Shown(scene);
    EXPECT_LE(r.x1, -5);
    EXPECT_GE(r.x2, 20);
    EXPECT_LE(r.y1, backdrop::kY1);
    EXPECT_GE(r.y2, backdrop::kY2);
    EXPECT_NEAR((r.x2 - r.x1) / (r.y2 - r.y1), 16.0 / 9.0, 1e-9);
    // A nonsense box (reversed) is ignored.
    scene.viewX1 = 30;
    EXPECT_EQ(ViewTransform::Shown(scene), (SceneRect{backdrop::kX1, backdrop::kY1, backdrop::kX2, backdrop::kY2}));
}

TEST(WindowShown, TheMappingRecordNamesSceneRectPixelsAndSizes)
{
    const ViewTransform v = ViewTransform::ForWindow(StartUpView(0, 0), 2560, 1600);
    const ViewMapping m = ViewMapping::Of(v, ViewTransform::Shown(StartUpView(0, 0)), 1280, 800, 2560, 1600);
    const std::vector<TraceValue> args = m.TraceArgs();
    ASSERT_EQ(args.size(), 12u);
    EXPECT_EQ(std::get<double>(args[0]), backdrop::kX1);
    EXPECT_NEAR(std::get<double>(args[4]), 0.0, 1e-9);      // fills the width
    EXPECT_NEAR(std::get<double>(args[5]), 80.0, 1e-9);     // (1600 - 1440) / 2
    EXPECT_NEAR(std::get<double>(args[7]), 1520.0, 1e-9);
    EXPECT_EQ(std::get<int64_t>(args[8]), 1280);
    EXPECT_EQ(std::get<int64_t>(args[11]), 1600);
    EXPECT_FALSE(m == ViewMapping::Of(v, ViewTransform::Shown(StartUpView(0, 0)), 1280, 800, 1280, 800));
}

}  // namespace
