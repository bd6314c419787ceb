#pragma once
// Loads wave files into SDL2_mixer chunks on the machine's other cores ahead
// of the game asking for them. Take hands out what a helper made, or loads
// the file itself when no helper has started on it, so the result (and its
// failure) is what a plain load would give, in the order the game asks.

#include <string>
#include <vector>

#include "platform/AheadLoader.h"

struct Mix_Chunk;
class SoundOutcomes;

// Mix_LoadWAV after our own wave-header reader has passed the file (see
// platform/MediaHeaders.h); null when either refuses it.
Mix_Chunk* LoadCheckedChunk(const std::string& nativePath);
// The same, and what it gave is kept in `outcomes` (when not null) for the
// next start. Safe on any thread.
Mix_Chunk* LoadAndKeepOutcome(const std::string& nativePath, SoundOutcomes* outcomes);
// What decides whether a file loads and to what length, for SoundOutcomes:
// SDL's and SDL_mixer's versions, the mixer's output format and our limits.
// The mixer must be open.
std::string SoundDecoderName();

class SoundPrefetch {
public:
    // The mixer must be open, and stay open while this lives; so must `outcomes`.
    explicit SoundPrefetch(SoundOutcomes* outcomes = nullptr);
    void Start(const std::vector<std::string>& nativePaths) { m_loader.Start(nativePaths); }
    // The chunk for the file (the caller owns it), null when it cannot be loaded.
    Mix_Chunk* Take(const std::string& nativePath) { return m_loader.Take(nativePath, false); }

private:
    AheadLoader<Mix_Chunk*> m_loader;
};
