/*
 * Keeps the running timers in an unsorted vector beside a clock that only moves forward. PopDue
 * hands out one due timer per call and moves the clock to it, while AdvanceClock passes time
 * without firing.
 */
#include "platform/Timers.h"

#include <algorithm>

void TimerQueue::SetTimer(int id, int ms)
{
    KillTimer(id);
    const int period = std::max(ms, kMinimumPeriod);
    m_timers.push_back({id, m_now + period, m_nextOrder++, period});
}

void TimerQueue::KillTimer(int id)
{
    std::erase_if(m_timers, [id](const Timer& t) { return t.id == id; });
}

bool TimerQueue::IsRunning(int id) const
{
    return std::any_of(m_timers.begin(), m_timers.end(), [id](const Timer& t) { return t.id == id; });
}

bool TimerQueue::PopDue(int64_t until, int& id)
{
    auto best = m_timers.end();
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->due > until)
            continue;
        if (best == m_timers.end() || it->due < best->due || (it->due == best->due && it->order < best->order))
            best = it;
    }
    if (best == m_timers.end())
        return false;
    id = best->id;
    // An overdue timer leaves the clock where it is: at 50, one due at 30 with period 10 is next
    // due at 60.
    if (best->due > m_now)
        m_now = best->due;
    // A window timer goes on ticking; it keeps its place among equal due times.
    best->due = m_now + best->period;
    return true;
}

void TimerQueue::AdvanceClock(int64_t to)
{
    if (to > m_now)
        m_now = to;
}
