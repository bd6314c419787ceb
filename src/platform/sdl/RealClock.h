#pragma once
// Runs the game's window timers on the real clock. The game clock follows the
// milliseconds since play began, times the play speed, the way the headless
// runner's `wait` moves its virtual clock: every timer due on the way fires at
// its due time, each tick to completion, like the timer messages of a window's
// queue. So a session in the window and its recording played headless see the
// same ticks at the same game times.
//
// Fast-forward lives here and nowhere else: at 2x or 3x the game's clock runs
// that much faster than the wall clock, so every timer falls due sooner in
// real time while the game sees the same periods. The rules never learn the
// speed, and the same inputs at the same game times give the same ticks.

#include <cstdint>
#include <functional>
#include <optional>

class TimerQueue;

class RealClock {
public:
    static constexpr int kSpeeds = 3;  // 1x, 2x, 3x
    // The most real time the game clock falls behind the wall clock: past it,
    // the time the ticks could not keep up with is let go like a pause, so a
    // slow moment (a message box, a busy machine) slows the game down instead
    // of making it race to catch up.
    static constexpr int64_t kMostBehindMs = 250;

    // `realMs` reads the wall clock in milliseconds; the window's is SDL's,
    // a test passes its own.
    explicit RealClock(TimerQueue& timers, std::function<uint64_t()> realMs = {});
    // Play begins: the game clock goes on from the queue's time now.
    void Start();
    // Game milliseconds: the real time that went by at each speed, times that
    // speed, not counting the time it was paused.
    int64_t Elapsed() const;
    // A paused clock stands still and fires nothing; the timers go on from
    // where they stood when it resumes.
    void Pause(bool paused);
    bool Paused() const { return m_paused; }
    // From now on the game's clock runs `speed` (1 to kSpeeds, clamped) times
    // the real one; the game time already gone by stays as it was.
    void SetSpeed(int speed);
    int Speed() const { return m_speed; }
    // Moves the game clock to its time now (or to `limit`, when earlier),
    // firing every timer due on the way at its due time. Stops early once
    // `budgetMs` real milliseconds have gone by, so the window keeps answering
    // when ticks take longer than their period; it then stops only between two
    // due times, so an input never arrives between ticks due at one time.
    void FireDue(const std::function<void(int)>& onTimer, int64_t budgetMs = 100,
                 std::optional<int64_t> limit = std::nullopt);
    // Real milliseconds until the next timer falls due (0 when one is due, -1
    // when none runs), rounded up so that waking then finds it due.
    int64_t UntilNext() const;

private:
    uint64_t RealNow() const;
    bool DueNow() const;
    // From now on the game clock reads `gameMs` plus what goes by.
    void Rebase(int64_t gameMs);
    TimerQueue& m_timers;
    std::function<uint64_t()> m_realMs;
    int m_speed = 1;
    uint64_t m_realBase = 0;  // the real time at which m_gameBase was the game time
    int64_t m_gameBase = 0;
    bool m_paused = false;
};
