#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Timers.h"

namespace {

using Fired = std::vector<std::pair<int, int64_t>>;  // id, time of the tick

// Fires everything due up to `until`, letting `onTick` act like a tick handler.
template <class F>
Fired FireUntil(TimerQueue& q, int64_t until, F onTick)
{
    Fired fired;
    int id = 0;
    while (q.PopDue(until, id)) {
        fired.emplace_back(id, q.Now());
        onTick(id);
    }
    q.AdvanceClock(until);
    return fired;
}

TEST(PlatformTimers, ATickThatKillsAndReArmsItsTimerRunsAtTheSamePeriod)
{
    TimerQueue q;
    q.SetTimer(7, 50);
    const Fired fired = FireUntil(q, 175, [&](int id) {
        q.KillTimer(id);
        q.SetTimer(id, 50);
    });
    EXPECT_EQ(fired, (Fired{{7, 50}, {7, 100}, {7, 150}}));
    EXPECT_EQ(q.Now(), 175);
    ASSERT_EQ(q.Running().size(), 1u);
    EXPECT_EQ(q.Running()[0].due, 200);
}

TEST(PlatformTimers, ATickThatOnlyKillsItsTimerFiresOnce)
{
    TimerQueue q;
    q.SetTimer(5, 200);
    const Fired fired = FireUntil(q, 1000, [&](int id) { q.KillTimer(id); });
    EXPECT_EQ(fired, (Fired{{5, 200}}));
    EXPECT_FALSE(q.IsRunning(5));
}

TEST(PlatformTimers, AnUntouchedTimerGoesOnTickingLikeAWindowTimer)
{
    // Timer 2's ticks are ignored by the game; it runs for the life of the window.
    TimerQueue q;
    q.SetTimer(2, 3000);
    const Fired fired = FireUntil(q, 9000, [](int) {});
    EXPECT_EQ(fired, (Fired{{2, 3000}, {2, 6000}, {2, 9000}}));
    EXPECT_TRUE(q.IsRunning(2));
}

TEST(PlatformTimers, SettingARunningIdReplacesItAndKillStopsIt)
{
    TimerQueue q;
    q.SetTimer(7, 50);
    q.AdvanceClock(30);
    q.SetTimer(7, 300);  // replaced: due at 330, not 50
    q.SetTimer(4, 100);
    q.KillTimer(4);
    q.KillTimer(9);      // not running: nothing happens
    ASSERT_EQ(q.Running().size(), 1u);
    EXPECT_EQ(q.Running()[0].id, 7);
    EXPECT_EQ(q.Running()[0].due, 330);
    int id = 0;
    EXPECT_FALSE(q.PopDue(329, id));
    EXPECT_TRUE(q.PopDue(330, id));
    EXPECT_EQ(id, 7);
}

TEST(PlatformTimers, EqualDueTimesFireInTheOrderTheTimersWereSet)
{
    TimerQueue q;
    q.SetTimer(5, 200);
    q.SetTimer(7, 200);
    q.SetTimer(3, 100);
    q.AdvanceClock(100);
    q.SetTimer(6, 100);  // due at 200 as well, set last
    const Fired fired = FireUntil(q, 200, [&](int id) { q.KillTimer(id); });
    EXPECT_EQ(fired, (Fired{{3, 100}, {5, 200}, {7, 200}, {6, 200}}));
}

TEST(PlatformTimers, ATimerSetInsideATickFiresInTheSameWaitWhenDue)
{
    TimerQueue q;
    q.SetTimer(7, 50);
    bool started = false;
    const Fired fired = FireUntil(q, 200, [&](int id) {
        q.KillTimer(id);
        if (id == 7 && !started) {
            started = true;
            q.SetTimer(4, 100);  // due at 150
        }
    });
    EXPECT_EQ(fired, (Fired{{7, 50}, {4, 150}}));
}

TEST(PlatformTimers, TheClockNeverGoesBackAndAZeroPeriodStillAdvances)
{
    TimerQueue q;
    q.AdvanceClock(500);
    q.AdvanceClock(100);
    EXPECT_EQ(q.Now(), 500);
    q.SetTimer(1, 0);
    int id = 0;
    ASSERT_TRUE(q.PopDue(10000, id));
    EXPECT_GT(q.Now(), 500);  // a timer of 0 ms cannot fire without time passing
    q.KillTimer(1);
}

}  // namespace
