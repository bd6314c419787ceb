/*
 * Picks the display that shares the most area with the saved frame, then clamps the size before
 * the position, whose limits depend on it.
 */
#include "platform/sdl/WindowPlacement.h"

#include <algorithm>

namespace {

// Zero when the frames only touch or lie apart; both sides are tested because two negative ones
// would multiply to a positive area.
long long Overlap(const Settings::Frame& a, const Settings::Frame& b)
{
    const long long w = std::min<long long>(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const long long h = std::min<long long>(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

Settings::Frame KeepOnScreen(const Settings::Frame& saved, const std::vector<Settings::Frame>& displays)
{
    if (displays.empty())
        return saved;
    if (saved.w <= 0 || saved.h <= 0) {
        const Settings::Frame& d = displays.front();
        const int w = d.w * 3 / 4, h = d.h * 3 / 4;
        return {d.x + (d.w - w) / 2, d.y + (d.h - h) / 2, w, h};
    }
    // The display that shows most of it; ties go to the earlier display.
    const Settings::Frame* best = &displays.front();
    long long most = 0;
    for (const Settings::Frame& d : displays)
        if (const long long o = Overlap(saved, d); o > most) {
            most = o;
            best = &d;
        }
    const Settings::Frame& d = *best;
    const int roomH = std::max(1, d.h - kTitleBarRoom);
    const int w = std::clamp(saved.w, std::min(kSmallestFrameW, d.w), d.w);
    const int h = std::clamp(saved.h, std::min(kSmallestFrameH, roomH), roomH);
    const int x = std::clamp(saved.x, d.x, d.x + d.w - w);
    // The min keeps the lower bound from passing the upper, as std::clamp requires: a display 20
    // high gives h 1 and both bounds 19 below its top.
    const int y = std::clamp(saved.y, d.y + std::min(kTitleBarRoom, d.h - h), d.y + d.h - h);
    return {x, y, w, h};
}
