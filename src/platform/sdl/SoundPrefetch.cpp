#include "platform/sdl/SoundPrefetch.h"

#include <SDL_mixer.h>

SoundPrefetch::SoundPrefetch()
    : m_loader([](const std::string& path) { return Mix_LoadWAV(path.c_str()); },
               [](Mix_Chunk*& chunk) {
                   if (chunk)
                       Mix_FreeChunk(chunk);
               })
{
}
