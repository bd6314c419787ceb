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

void FrameTimes::Shown(unsigned firstShowings)
{
    if (!m_file)
        return;
    const double ms = static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    std::fprintf(m_file, "%.3f %u\n", ms, firstShowings);
    // The benchmark stops the game from outside: every line is out at once.
    std::fflush(m_file);
}
