#include "platform/sdl/SoundPrefetch.h"

#include <SDL_mixer.h>

#include "platform/MediaHeaders.h"

Mix_Chunk* LoadCheckedChunk(const std::string& nativePath)
{
    // The mixer sizes its conversion in int arithmetic and trusts the header's
    // rate and length: what our reader refuses never reaches it.
    if (!media::SoundFileProblem(nativePath).empty())
        return nullptr;
    return Mix_LoadWAV(nativePath.c_str());
}

SoundPrefetch::SoundPrefetch()
    : m_loader([](const std::string& path) { return LoadCheckedChunk(path); },
               [](Mix_Chunk*& chunk) {
                   if (chunk)
                       Mix_FreeChunk(chunk);
               })
{
}
