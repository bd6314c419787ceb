// The framed window opens where the player left it, and never off every
// display: a place a display no longer shows is pulled back onto one.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/WindowPlacement.h"

namespace {

using Frame = Settings::Frame;

// The name becomes the last part of the test's name, so it must be unique in the table and hold
// just letters, digits and underscores.
struct PlaceCase {
    const char* name;
    Frame saved;
    std::vector<Frame> displays;
    Frame expected;
};

// Frames are x, y, width, height in one desktop space that the displays share.
const Frame kLaptop{0, 0, 1280, 720};
const Frame kBesideIt{1280, 0, 1920, 1080};  // a second display to its right
const Frame kBig{0, 0, 1920, 1080};

class KeepOnScreenTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(KeepOnScreenTest, PullsTheWindowOntoADisplay)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(KeepOnScreen(c.saved, c.displays), c.expected);
}

// The expected numbers keep 32 pixels above the window for its title bar. With the second display
// gone, x 1500 becomes 1280 - 1000 = 280 and the height 700 is cut to 720 - 32 = 688. In the case
// across two displays the laptop shows 280 columns and the other 520, so x moves to 1280. A frame
// of zero size opens at three quarters of the display, 1440 by 810, with equal margins of 240 and
// 135.
INSTANTIATE_TEST_SUITE_P(
    Places, KeepOnScreenTest,
    ::testing::Values(
        PlaceCase{"WhollyOnItsDisplayStaysPut", {100, 100, 800, 600}, {kBig}, {100, 100, 800, 600}},
        PlaceCase{"OnTheSecondDisplayStaysThere", {1500, 200, 1000, 700}, {kLaptop, kBesideIt}, {1500, 200, 1000, 700}},
        PlaceCase{"ItsDisplayGoneItComesToTheFirst", {1500, 200, 1000, 700}, {kLaptop}, {280, 32, 1000, 688}},
        PlaceCase{"FarOffEveryDisplay", {-5000, -5000, 800, 600}, {kBig}, {0, 32, 800, 600}},
        PlaceCase{"HangingOffTheRightEdgeComesBack", {1700, 300, 800, 600}, {kBig}, {1120, 300, 800, 600}},
        PlaceCase{"TitleBarAboveTheTopComesDown", {200, -20, 800, 600}, {kBig}, {200, 32, 800, 600}},
        PlaceCase{"LargerThanTheDisplayShrinksToIt", {0, 0, 3000, 2000}, {kBig}, {0, 32, 1920, 1048}},
        PlaceCase{"AcrossTwoDisplaysGoesToTheOneShowingMost",
                  {1000, 100, 800, 600},
                  {kLaptop, kBesideIt},
                  {1280, 100, 800, 600}},
        PlaceCase{"TooSmallGrowsToTheSmallest", {50, 50, 100, 80}, {kBig}, {50, 50, 640, 400}},
        PlaceCase{"NeverPlacedOpensInTheMiddle", {0, 0, 0, 0}, {kBig}, {240, 135, 1440, 810}},
        PlaceCase{
            "ADisplayLeftOfTheFirst", {-1500, 100, 800, 600}, {kBig, {-1920, 0, 1920, 1080}}, {-1500, 100, 800, 600}},
        PlaceCase{"NoDisplayKnownKeepsThePlace", {-5000, 10, 800, 600}, {}, {-5000, 10, 800, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
