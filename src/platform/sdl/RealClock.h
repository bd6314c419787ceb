#pragma once
// Runs the game's window timers on the real clock: the queue's clock follows
// the milliseconds since the window opened, and due timers fire one at a time,
// each tick to completion, like the timer messages of a window's queue.

#include <cstdint>
#include <functional>

class TimerQueue;

class RealClock {
public:
    explicit RealClock(TimerQueue& timers);
    // Milliseconds since the clock was made, not counting the time it was paused.
    int64_t Elapsed() const;
    // A paused clock stands still and fires nothing; the timers go on from
    // where they stood when it resumes.
    void Pause(bool paused);
    bool Paused() const { return m_paused; }
    // Fires every timer due now, one after the other; a tick that re-arms its
    // timer is due again only a period later, measured from the real time at
    // which it fired. Stops early once `budgetMs` have gone by, so the window
    // keeps answering when ticks take longer than their period.
    void FireDue(const std::function<void(int)>& onTimer, int64_t budgetMs = 100);
    // Milliseconds until the next timer falls due (0 when one is due, -1 when none runs).
    int64_t UntilNext() const;

private:
    TimerQueue& m_timers;
    uint64_t m_start;
    bool m_paused = false;
    uint64_t m_pausedAt = 0;
};
