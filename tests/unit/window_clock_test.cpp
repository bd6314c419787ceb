// The window's clock at 1x, 2x and 3x: the game's timers fire at the same
// game times whatever the speed, only sooner on the wall clock; pausing stops
// them at any speed, and a change of speed keeps the game time gone by.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Timers.h"
#include "platform/sdl/RealClock.h"

namespace {

using Fired = std::vector<std::pair<int64_t, int>>;  // game time, timer id

// A stand-in for the game: timer 7 is the main tick, re-armed by each tick
// with a period that varies as the game's own does; timer 2 ticks on its own.
struct Ticks {
    TimerQueue& timers;
    Fired fired;
    void operator()(int id)
    {
        fired.push_back({timers.Now(), id});
        if (id == 7) {
            timers.KillTimer(7);
            timers.SetTimer(7, 40 + int(fired.size() % 7) * 3);
        }
    }
};

// Runs the window's loop for `gameMs` of game time at `speed`, waking exactly
// when the clock says the next timer is due; the real time it took comes back.
uint64_t Play(int speed, int64_t gameMs, Fired& fired)
{
    uint64_t real = 1000;
    TimerQueue timers;
    RealClock clock(timers, [&real] { return real; });
    clock.SetSpeed(speed);
    timers.SetTimer(2, 100);
    timers.SetTimer(7, 50);
    Ticks ticks{timers, {}};
    while (clock.Elapsed() < gameMs) {
        const int64_t wait = clock.UntilNext();
        EXPECT_GE(wait, 0);
        real += uint64_t(wait);
        clock.FireDue([&ticks](int id) { ticks(id); });
        if (wait == 0)
            ++real;  // nothing was due after all: a frame's worth goes by
    }
    fired = ticks.fired;
    return real - 1000;
}

TEST(WindowClock, TimersFireAtTheSameGameTimesAtEverySpeed)
{
    Fired at1, at2, at3;
    const uint64_t real1 = Play(1, 5000, at1);
    const uint64_t real2 = Play(2, 5000, at2);
    const uint64_t real3 = Play(3, 5000, at3);
    ASSERT_GT(at1.size(), 100u);
    auto upTo = [](Fired f, int64_t until) {
        std::erase_if(f, [until](const auto& e) { return e.first > until; });
        return f;
    };
    EXPECT_EQ(upTo(at2, 4900), upTo(at1, 4900));
    EXPECT_EQ(upTo(at3, 4900), upTo(at1, 4900));
    // ...and the faster the speed, the less wall-clock time it took.
    EXPECT_NEAR(double(real2), real1 / 2.0, 5.0);
    EXPECT_NEAR(double(real3), real1 / 3.0, 5.0);
}

TEST(WindowClock, PauseStopsEverythingAtAnySpeed)
{
    uint64_t real = 0;
    TimerQueue timers;
    RealClock clock(timers, [&real] { return real; });
    clock.SetSpeed(3);
    timers.SetTimer(7, 30);
    int fired = 0;
    real = 5;
    EXPECT_EQ(clock.Elapsed(), 15);
    clock.Pause(true);
    real = 500;
    clock.FireDue([&fired](int) { ++fired; });
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(clock.Elapsed(), 15);
    EXPECT_EQ(clock.UntilNext(), -1);
    clock.SetSpeed(1);  // changing the speed while paused moves nothing
    EXPECT_EQ(clock.Elapsed(), 15);
    clock.Pause(false);
    EXPECT_EQ(clock.UntilNext(), 15);
    real += 15;
    clock.FireDue([&fired](int) { ++fired; });
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timers.Now(), 30);
}

TEST(WindowClock, ASpeedChangeKeepsTheGameTimeGoneBy)
{
    uint64_t real = 0;
    TimerQueue timers;
    RealClock clock(timers, [&real] { return real; });
    const struct {
        int speed;
        uint64_t realMs;
        int64_t gameAfter;
    } steps[] = {{1, 100, 100}, {3, 100, 400}, {2, 50, 500}, {9, 10, 530}, {0, 10, 540}};
    for (const auto& s : steps) {
        clock.SetSpeed(s.speed);
        real += s.realMs;
        EXPECT_EQ(clock.Elapsed(), s.gameAfter) << "speed " << s.speed;
    }
    EXPECT_EQ(clock.Speed(), 1) << "out-of-range speeds are clamped to 1..3";
}

}  // namespace
