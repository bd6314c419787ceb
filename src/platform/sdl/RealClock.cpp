#include "platform/sdl/RealClock.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Timers.h"

RealClock::RealClock(TimerQueue& timers, std::function<uint64_t()> realMs)
    : m_timers(timers), m_realMs(std::move(realMs))
{
    m_realBase = RealNow();
}

uint64_t RealClock::RealNow() const
{
    return m_realMs ? m_realMs() : SDL_GetTicks64();
}

int64_t RealClock::Elapsed() const
{
    if (m_paused)
        return m_gameBase;
    return m_gameBase + static_cast<int64_t>(RealNow() - m_realBase) * m_speed;
}

void RealClock::Pause(bool paused)
{
    if (paused == m_paused)
        return;
    if (paused)
        m_gameBase = Elapsed();
    else
        m_realBase = RealNow();  // the paused stretch never happened
    m_paused = paused;
}

void RealClock::SetSpeed(int speed)
{
    speed = std::clamp(speed, 1, kSpeeds);
    if (speed == m_speed)
        return;
    if (!m_paused) {
        m_gameBase = Elapsed();
        m_realBase = RealNow();
    }
    m_speed = speed;
}

void RealClock::FireDue(const std::function<void(int)>& onTimer, int64_t budgetMs)
{
    if (m_paused)
        return;
    const uint64_t began = RealNow();
    for (;;) {
        // The clock is moved to the game time before each tick, so what the
        // tick sets is counted from when it really ran, never from a past due
        // time. Faster than 1x one real millisecond is several game ones: a
        // timer whose due time lies within the last real millisecond fires at
        // its due time, as it would have at 1x on a window woken in time.
        const int64_t now = Elapsed();
        int64_t moveTo = now;
        for (const auto& t : m_timers.Running())
            if (t.due <= now && t.due > now - m_speed)
                moveTo = std::min(moveTo, t.due);
        m_timers.AdvanceClock(moveTo);
        int id = 0;
        if (!m_timers.PopDue(now, id))
            return;
        onTimer(id);
        if (static_cast<int64_t>(RealNow() - began) >= budgetMs)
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
    const int64_t gameMs = std::max<int64_t>(0, next - Elapsed());
    return (gameMs + m_speed - 1) / m_speed;
}
