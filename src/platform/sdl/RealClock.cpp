/*
 * Turns real milliseconds into game milliseconds from a pair of bases, the game time and the real
 * time at which it held. Pausing, changing speed and dropping lost time each move the bases so
 * that game time already reached stays put. FireDue then brings the timer queue up to that time,
 * and UntilNext says how long to sleep first.
 */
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

void RealClock::Rebase(int64_t gameMs)
{
    m_gameBase = gameMs;
    m_realBase = RealNow();
}

void RealClock::Start()
{
    Rebase(m_timers.Now());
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
    // While paused, m_gameBase alone is the time, so it must be taken before m_paused is set.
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
    // The time so far is fixed at the old speed first: 1000 ms at 1x, then 500 ms at 2x, reads
    // 2000. A paused clock needs only the new speed, as resuming sets the real base.
    if (!m_paused)
        Rebase(Elapsed());
    m_speed = speed;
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
    const int64_t mostBehind = kMostBehindMs * m_speed;
    // At 3x the game may lag 750 game ms; the bases move too, or the dropped time would return at
    // the next call.
    if (target - m_timers.Now() > mostBehind) {
        target = m_timers.Now() + mostBehind;
        Rebase(target);
    }
    if (limit && *limit < target)
        target = *limit;
    const uint64_t began = RealNow();
    int id = 0;
    while (m_timers.PopDue(target, id)) {
        onTimer(id);
        if (static_cast<int64_t>(RealNow() - began) >= budgetMs && !DueNow()) {
            // Behind: what is left goes on at the next call, from here.
            if (Elapsed() > m_timers.Now())
                Rebase(m_timers.Now());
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
    const int64_t gameMs = std::max<int64_t>(0, next - Elapsed());
    // 100 game ms at 3x gives 34; waking after 33 would reach only 99.
    return (gameMs + m_speed - 1) / m_speed;
}
