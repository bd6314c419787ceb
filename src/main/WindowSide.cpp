/*
 * Ages the overlay's notices and red signs by their SDL tick stamps: adding a notice stamps it,
 * expiry drops what is too old, and the remaining methods tell the loop when to wake and whether
 * to redraw.
 */
#include "main/WindowSide.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

void WindowSide::Notify(const std::string& text)
{
    std::cerr << "tesmar: " << text << '\n';
    notices.push_back({text, SDL_GetTicks64()});
    // The oldest goes first, even one with a longer life still to run.
    while (notices.size() > 3)
        notices.pop_front();
}

void WindowSide::Expire(uint64_t now)
{
    std::erase_if(flashes, [now](const Flash& f) { return now - f.since > kFlashMs; });
    std::erase_if(notices, [now](const Notice& n) { return int64_t(now - n.since) > n.lastsMs; });
}

std::optional<uint64_t> WindowSide::NextOverlayChange(uint64_t now, bool overCard) const
{
    std::optional<uint64_t> next;
    const auto consider = [&](uint64_t at) {
        if (at > now && (!next || at < *next))
            next = at;
    };
    // The overlay shows the tooltip from kTooltipRestMs of rest through
    // kTooltipLastsMs; Expire drops a notice once it is older than it lasts.
    if (overCard && !menu.Paused()) {
        consider(pointerMovedAt + kTooltipRestMs);
        consider(pointerMovedAt + kTooltipLastsMs + 1);
    }
    // A notice stamped 1000 that lasts 5000 is kept at 6000 and dropped at 6001, hence the added
    // 1.
    for (const Notice& n : notices)
        consider(n.since + uint64_t(n.lastsMs) + 1);
    return next;
}

WindowSide::Shown WindowSide::Showing() const
{
    // Counts alone would miss a fourth notice pushing out the first: still three, but with a newer
    // stamp.
    Shown shown{notices.size(), flashes.size(), 0};
    for (const Notice& n : notices)
        shown.newest = std::max(shown.newest, n.since);
    for (const Flash& f : flashes)
        shown.newest = std::max(shown.newest, f.since);
    return shown;
}
