#include "platform/sdl/RealClock.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Timers.h"

RealClock::RealClock(TimerQueue& timers) : m_timers(timers), m_start(SDL_GetTicks64())
{
}

int64_t RealClock::Elapsed() const
{
    return static_cast<int64_t>((m_paused ? m_pausedAt : SDL_GetTicks64()) - m_start);
}

void RealClock::Pause(bool paused)
{
    if (paused == m_paused)
        return;
    if (paused)
        m_pausedAt = SDL_GetTicks64();
    else
        m_start += SDL_GetTicks64() - m_pausedAt;  // the paused stretch never happened
    m_paused = paused;
}

void RealClock::FireDue(const std::function<void(int)>& onTimer, int64_t budgetMs)
{
    if (m_paused)
        return;
    const int64_t began = Elapsed();
    for (;;) {
        // The clock is moved to the real time before each tick, so what the
        // tick sets is counted from when it really ran, never from a past due time.
        const int64_t now = Elapsed();
        m_timers.AdvanceClock(now);
        int id = 0;
        if (!m_timers.PopDue(now, id))
            return;
        onTimer(id);
        if (Elapsed() - began >= budgetMs)
            return;
    }
}

int64_t RealClock::UntilNext() const
{
    const auto& running = m_timers.Running();
    if (m_paused || running.empty())
        return -1;
    int64_t next = running.front().due;
    for (const auto& t : running)
        next = std::min(next, t.due);
    return std::max<int64_t>(0, next - Elapsed());
}
