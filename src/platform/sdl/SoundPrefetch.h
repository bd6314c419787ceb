#pragma once
// Loads wave files into SDL2_mixer chunks on the machine's other cores ahead
// of the game asking for them. Take hands out what a helper made, or loads
// the file itself when no helper has started on it, so the result (and its
// failure) is what a plain load would give, in the order the game asks.

#include <string>
#include <vector>

#include "platform/AheadLoader.h"

struct Mix_Chunk;

// Mix_LoadWAV after our own wave-header reader has passed the file (see
// platform/MediaHeaders.h); null when either refuses it.
Mix_Chunk* LoadCheckedChunk(const std::string& nativePath);

class SoundPrefetch {
public:
    // The mixer must be open, and stay open while this lives.
    SoundPrefetch();
    void Start(const std::vector<std::string>& nativePaths) { m_loader.Start(nativePaths); }
    // The chunk for the file (the caller owns it), null when it cannot be loaded.
    Mix_Chunk* Take(const std::string& nativePath) { return m_loader.Take(nativePath, false); }

private:
    AheadLoader<Mix_Chunk*> m_loader;
};
