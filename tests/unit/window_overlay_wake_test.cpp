#include <gtest/gtest.h>

#include <optional>

#include "main/WindowSide.h"

// The window sleeps between the moments the overlay changes by itself; a
// moment missed leaves a tooltip or a notice on screen for good, a moment too
// many keeps an idle window drawing.
TEST(OverlayWake, TheNextChangeIsTheTooltipsOrANoticesComingOrGoing)
{
    struct Case {
        const char* what;
        uint64_t movedAt;
        std::vector<std::pair<uint64_t, int64_t>> notices;  // since, lasts
        uint64_t now;
        std::optional<uint64_t> next;
    };
    const std::vector<Case> cases = {
        {"just moved: the tooltip comes after the rest", 1000, {}, 1000, 1000 + kTooltipRestMs},
        {"tooltip showing: it goes after it lasts", 1000, {}, 1000 + kTooltipRestMs, 1000 + kTooltipLastsMs + 1},
        {"long at rest: nothing more to come", 1000, {}, 1000 + kTooltipLastsMs + 1, std::nullopt},
        {"a notice goes the moment after it lasts", 0, {{20000, kNoticeMs}}, 20000, 20000 + kNoticeMs + 1},
        {"the earliest of several", 0, {{19000, 1500}, {19500, kNoticeMs}}, 20000, 19000 + 1500 + 1},
        {"a notice gone already does not wake", 0, {{100, 50}}, 20000, std::nullopt},
    };
    for (const Case& c : cases) {
        WindowSide side;
        side.pointerMovedAt = c.movedAt;
        for (const auto& [since, lasts] : c.notices)
            side.notices.push_back({"text", since, lasts});
        EXPECT_EQ(side.NextOverlayChange(c.now, true), c.next) << c.what;
    }
}

// A tooltip shows only over a card and not while the menu stands: anywhere
// else the moments of rest change nothing, so they must not wake the window
// (a frame of the whole window costs far more than the wait).
TEST(OverlayWake, RestAwayFromACardWakesNothing)
{
    WindowSide side;
    side.pointerMovedAt = 1000;
    EXPECT_EQ(side.NextOverlayChange(1000, false), std::nullopt);
    side.notices.push_back({"a notice still goes", 1000});
    EXPECT_EQ(side.NextOverlayChange(1000, false), 1000 + kNoticeMs + 1);
    side.notices.clear();
    side.menu.FocusLost();  // the pause menu stands over the panel
    EXPECT_EQ(side.NextOverlayChange(1000, true), std::nullopt);
}

TEST(OverlayWake, OnlyFadingSignsAndTheAlmanacDrawEveryFrame)
{
    WindowSide side;
    side.notices.push_back({"a notice stands still", 0});
    EXPECT_FALSE(side.Animating());
    side.flashes.push_back({CardBox{0, 0, 1, 1}, 0});
    EXPECT_TRUE(side.Animating());
    side.flashes.clear();
    side.menu.OpenAlmanac();
    EXPECT_TRUE(side.Animating());
}

TEST(OverlayWake, ANoticeOrSignAddedAsksForAFrame)
{
    WindowSide side;
    const WindowSide::Shown drawn = side.Showing();
    side.notices.push_back({"saved", 40});
    EXPECT_NE(side.Showing(), drawn);
    const WindowSide::Shown withNotice = side.Showing();
    side.notices.pop_front();
    side.notices.push_back({"saved again", 90});  // same count, a newer notice
    EXPECT_NE(side.Showing(), withNotice);
    const WindowSide::Shown withNewer = side.Showing();
    side.flashes.push_back({CardBox{0, 0, 1, 1}, 90});
    EXPECT_NE(side.Showing(), withNewer);
}
