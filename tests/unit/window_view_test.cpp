// The view of the window: the scene's view box fitted into the window with its
// aspect kept and centred, shifted by the pan, and the mouse mapped back.

#include <gtest/gtest.h>

#include <cmath>

#include "draw/SceneModel.h"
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
                                           FitCase{800, 1200, -5, 7}, FitCase{1920, 1050, 0, -2}));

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

}  // namespace
