#include "platform/sdl/RealClock.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Timers.h"

RealClock::RealClock(TimerQueue& timers) : m_timers(timers), m_start(SDL_GetTicks64())
{
}

void RealClock::Start()
{
    m_start = SDL_GetTicks64() - static_cast<uint64_t>(m_timers.Now());
    if (m_paused)
        m_pausedAt = SDL_GetTicks64();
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

bool RealClock::DueNow() const
{
    const int64_t now = m_timers.Now();
    return std::any_of(m_timers.Running().begin(), m_timers.Running().end(),
                       [now](const auto& t) { return t.due <= now; });
}

void RealClock::FireDue(const std::function<void(int)>& onTimer, int64_t budgetMs, std::optional<int64_t> limit)
{
    if (m_paused)
        return;
    int64_t target = Elapsed();
    if (target - m_timers.Now() > kMostBehindMs) {
        m_start += static_cast<uint64_t>(target - m_timers.Now() - kMostBehindMs);
        target = m_timers.Now() + kMostBehindMs;
    }
    if (limit && *limit < target)
        target = *limit;
    const uint64_t began = SDL_GetTicks64();
    int id = 0;
    while (m_timers.PopDue(target, id)) {
        onTimer(id);
        if (static_cast<int64_t>(SDL_GetTicks64() - began) >= budgetMs && !DueNow()) {
            // Behind: what is left goes on at the next call, from here.
            const int64_t behind = Elapsed() - m_timers.Now();
            if (behind > 0)
                m_start += static_cast<uint64_t>(behind);
            return;
        }
    }
    m_timers.AdvanceClock(target);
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
