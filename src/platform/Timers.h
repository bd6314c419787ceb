#pragma once
// Window timers: set and kill by id, on a clock that starts at 0 ms.
//
// They behave like the window timers the game was made for: a timer keeps
// firing every period until it is killed, and setting an id that runs replaces
// it. Every tick of the game kills its own timer first and sets it again when
// its sequence goes on, so each acts as a one-shot; timer 2, whose ticks are
// ignored, keeps ticking for the life of the window. Due timers fire earliest
// first; equal due times fire in the order the timers were set.

#include <cstdint>
#include <vector>

class TimerService {
public:
    virtual ~TimerService() = default;
    virtual void SetTimer(int id, int ms) = 0;  // replaces a running timer of that id
    virtual void KillTimer(int id) = 0;
    virtual int64_t Now() const = 0;            // ms since start-up
};

class TimerQueue : public TimerService {
public:
    // The shortest period, as window timers have one: a timer of 0 ms would
    // otherwise fire forever without the clock moving.
    static constexpr int kMinimumPeriod = 10;

    struct Timer {
        int id;
        int64_t due;
        uint64_t order;  // when it was set: breaks ties between equal due times
        int period;
    };

    void SetTimer(int id, int ms) override;
    void KillTimer(int id) override;
    int64_t Now() const override { return m_now; }

    // Takes the earliest timer due at or before `until`, moves the clock to its
    // due time and schedules its next tick one period later (the tick's own
    // KillTimer or SetTimer then replaces that); false when none is due.
    bool PopDue(int64_t until, int& id);
    // Moves the clock forward (never back) without firing anything.
    void AdvanceClock(int64_t to);
    // The running timers, in no particular order.
    const std::vector<Timer>& Running() const { return m_timers; }
    bool IsRunning(int id) const;

private:
    std::vector<Timer> m_timers;
    int64_t m_now = 0;
    uint64_t m_nextOrder = 0;
};
