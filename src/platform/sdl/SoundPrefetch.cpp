/*
 * Gives wave files one way to become mixer chunks: header check, Mix_LoadWAV, then a note of the
 * converted length. The constructor hands the loader that path as its load function, along with a
 * function that frees a chunk. The decoder name spells out the conditions those lengths depend on.
 */
#include "platform/sdl/SoundPrefetch.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>

#include "platform/MediaHeaders.h"
#include "platform/SoundOutcomes.h"

Mix_Chunk* LoadCheckedChunk(const std::string& nativePath)
{
    // The mixer sizes its conversion in int arithmetic and trusts the header's
    // rate and length: what our reader refuses never reaches it.
    if (!media::SoundFileProblem(nativePath).empty())
        return nullptr;
    return Mix_LoadWAV(nativePath.c_str());
}

Mix_Chunk* LoadAndKeepOutcome(const std::string& nativePath, SoundOutcomes* outcomes)
{
    // Looked at before it is loaded: a file changed meanwhile loads again next time.
    const std::optional<PictureOutcomes::Identity> identity =
        outcomes ? PictureOutcomes::Identify(nativePath) : std::nullopt;
    Mix_Chunk* chunk = LoadCheckedChunk(nativePath);
    // A failed load or an unidentified file leaves no note. alen counts bytes after conversion to
    // the mixer's output format, not the file's own.
    if (chunk && identity)
        outcomes->Loaded(nativePath, *identity, chunk->alen);
    return chunk;
}

std::string SoundDecoderName()
{
    SDL_version sdl{};
    // Both versions come from the libraries running, not the headers compiled against, so
    // replacing a library changes the name.
    SDL_GetVersion(&sdl);
    const SDL_version* mixer = Mix_Linked_Version();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // With the mixer closed, the zeros above would stay.
    Mix_QuerySpec(&frequency, &format, &channels);
    auto version = [](const SDL_version& v) {
        return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
    };
    return "SDL " + version(sdl) + " SDL_mixer " + version(*mixer) + " output " + std::to_string(frequency) + " " +
           std::to_string(format) + " " + std::to_string(channels) + " rates " + std::to_string(media::kMinSoundRate) +
           "-" + std::to_string(media::kMaxSoundRate) + " channels " + std::to_string(media::kMaxSoundChannels) +
           " converted " + std::to_string(media::kMaxSoundConvertedBytes);
}

SoundPrefetch::SoundPrefetch(SoundOutcomes* outcomes)
    : m_loader([outcomes](const std::string& path) { return LoadAndKeepOutcome(path, outcomes); },
               [](Mix_Chunk*& chunk) {
                   if (chunk)
                       Mix_FreeChunk(chunk);
               })
{}
