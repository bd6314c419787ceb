/*
 * Opens a log when the environment variable is set and appends one line for each frame shown. A
 * file that cannot be opened leaves m_file null, which turns timing off just as a missing variable
 * does.
 */
#include "main/FrameTimes.h"

#include <SDL.h>

FrameTimes::FrameTimes()
{
    if (const char* path = SDL_getenv("TESMAR_FRAME_TIMES"))
        m_file = std::fopen(path, "w");
}

FrameTimes::~FrameTimes()
{
    if (m_file)
        std::fclose(m_file);
}

double FrameTimes::Now() const
{
    if (!m_file)
        return 0;
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void FrameTimes::Shown(unsigned firstShowings)
{
    if (!m_file)
        return;
    const FrameParts& p = m_parts;
    const double now = Now();
    std::fprintf(m_file, "%.3f %u %.2f %.2f %.2f %.2f %.2f %u %.2f %u\n", now, firstShowings, p.ticks, p.textures,
                 p.draw, p.overlay, p.present, p.banner, m_woke > 0 ? now - m_woke : 0.0, p.pictures);
    // The benchmark stops the game from outside: every line is out at once.
    std::fflush(m_file);
    // The next line's sums start from zero here; m_woke stays until the loop wakes again.
    m_parts = FrameParts{};
}
