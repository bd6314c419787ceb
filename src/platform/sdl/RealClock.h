#pragma once
// Runs the game's window timers on the real clock: the queue's clock follows
// the milliseconds since the window opened, times the play speed, and due
// timers fire one at a time, each tick to completion, like the timer messages
// of a window's queue.
//
// Fast-forward lives here and nowhere else: at 2x or 3x the game's clock runs
// that much faster than the wall clock, so every timer falls due sooner in
// real time while the game sees the same periods. The rules never learn the
// speed, and the same inputs at the same game times give the same ticks.

#include <cstdint>
#include <functional>

class TimerQueue;

class RealClock {
public:
    static constexpr int kSpeeds = 3;  // 1x, 2x, 3x
    // `realMs` reads the wall clock in milliseconds; the window's is SDL's,
    // a test passes its own.
    explicit RealClock(TimerQueue& timers, std::function<uint64_t()> realMs = {});
    // Game milliseconds since the clock was made: the real time that went by
    // at each speed, times that speed, not counting the time it was paused.
    int64_t Elapsed() const;
    // A paused clock stands still and fires nothing; the timers go on from
    // where they stood when it resumes.
    void Pause(bool paused);
    bool Paused() const { return m_paused; }
    // From now on the game's clock runs `speed` (1 to kSpeeds, clamped) times
    // the real one; the game time already gone by stays as it was.
    void SetSpeed(int speed);
    int Speed() const { return m_speed; }
    // Fires every timer due now, one after the other; a tick that re-arms its
    // timer is due again only a period later, measured from the game time at
    // which it fired. Stops early once `budgetMs` real milliseconds have gone
    // by, so the window keeps answering when ticks take longer than their period.
    void FireDue(const std::function<void(int)>& onTimer, int64_t budgetMs = 100);
    // Real milliseconds until the next timer falls due (0 when one is due, -1
    // when none runs), rounded up so that waking then finds it due.
    int64_t UntilNext() const;

private:
    uint64_t RealNow() const;
    TimerQueue& m_timers;
    std::function<uint64_t()> m_realMs;
    int m_speed = 1;
    uint64_t m_realBase = 0;  // the real time at which m_gameBase was the game time
    int64_t m_gameBase = 0;
    bool m_paused = false;
};
