#pragma once
// Runs the game's window timers on the real clock. The game clock follows the
// milliseconds since play began the way the headless runner's `wait` moves
// its virtual clock: every timer due on the way fires at its due time, each
// tick to completion, like the timer messages of a window's queue. So a
// session in the window and its recording played headless see the same ticks
// at the same game times.

#include <cstdint>
#include <functional>
#include <optional>

class TimerQueue;

class RealClock {
public:
    // The most the game clock falls behind the real one: past it, the time
    // the ticks could not keep up with is let go like a pause, so a slow
    // moment (a message box, a busy machine) slows the game down instead of
    // making it race to catch up.
    static constexpr int64_t kMostBehindMs = 250;

    explicit RealClock(TimerQueue& timers);
    // Play begins: the real clock counts from the game clock's time now.
    void Start();
    // Milliseconds of real time since play began, not counting the time it was paused.
    int64_t Elapsed() const;
    // A paused clock stands still and fires nothing; the timers go on from
    // where they stood when it resumes.
    void Pause(bool paused);
    bool Paused() const { return m_paused; }
    // Moves the game clock to the real time (or to `limit`, when earlier),
    // firing every timer due on the way at its due time. Stops early once
    // `budgetMs` have gone by, so the window keeps answering when ticks take
    // longer than their period; it then stops only between two due times,
    // so an input never arrives between ticks due at one time.
    void FireDue(const std::function<void(int)>& onTimer, int64_t budgetMs = 100,
                 std::optional<int64_t> limit = std::nullopt);
    // Milliseconds until the next timer falls due (0 when one is due, -1 when none runs).
    int64_t UntilNext() const;

private:
    bool DueNow() const;
    TimerQueue& m_timers;
    uint64_t m_start;
    bool m_paused = false;
    uint64_t m_pausedAt = 0;
};
