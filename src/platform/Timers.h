#pragma once
// Window timers: set and kill by id. Each is a one-shot that its own tick
// re-arms; the queue hands out due timers earliest first, equal due times in
// the order they were set.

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
    struct Timer {
        int id;
        int64_t due;
        uint64_t order;
    };

    void SetTimer(int id, int ms) override;
    void KillTimer(int id) override;
    int64_t Now() const override { return m_now; }

    // Takes the earliest timer due at or before `until`, moves the clock to its
    // due time and removes it; false when none is due.
    bool PopDue(int64_t until, int& id);
    // Moves the clock forward (never back) without firing anything.
    void AdvanceClock(int64_t to);
    const std::vector<Timer>& Running() const { return m_timers; }
    bool IsRunning(int id) const;

private:
    std::vector<Timer> m_timers;
    int64_t m_now = 0;
    uint64_t m_nextOrder = 0;
};
