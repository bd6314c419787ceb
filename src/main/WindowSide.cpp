/*
 * Queues notices for the overlay, keeping the newest three, and drops notices and flashes by age.
 */
#include "main/WindowSide.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

void WindowSide::Notify(const std::string& text)
{
    std::cerr << "tesmar: " << text << '\n';
    notices.push_back({text, SDL_GetTicks64()});
    while (notices.size() > 3)
        notices.pop_front();
}

void WindowSide::Expire(uint64_t now)
{
    std::erase_if(flashes, [now](const Flash& f) { return now - f.since > kFlashMs; });
    // Signed, so a notice stamped after now has a negative age and stays.
    std::erase_if(notices, [now](const Notice& n) { return int64_t(now - n.since) > n.lastsMs; });
}
