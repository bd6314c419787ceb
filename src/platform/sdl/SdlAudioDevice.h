#pragma once
// The sound device of the windowed game: SDL2_mixer with many channels, so
// music and effects mix freely. A sound may play on several channels at once
// (playing it again starts a further copy), and stopping it stops every copy.

#include <memory>
#include <vector>

#include "platform/AudioDevice.h"

struct Mix_Chunk;
class SoundPrefetch;

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 64;

    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool Available() const override { return m_open; }
    int Load(const std::string& nativePath) override;
    bool Play(int handle, bool loop) override;
    bool IsPlaying(int handle) const override;
    void Stop(int handle) override;
    void StopAll() override;
    void Free(int handle) override;
    void Prefetch(const std::vector<std::string>& nativePaths) override;

    // The window's own controls, outside the game's calls: pausing keeps every
    // sound where it was; the volume (0 mutes) applies to all that plays.
    void PauseAll(bool paused);
    void SetVolume(int percent);
    // The music (every sound played looping: the game's loops are its music)
    // and the effects (every sound played once) each at their own level, in
    // percent; it applies at once to what plays and to what starts later.
    void SetMixVolumes(int musicPercent, int effectsPercent);

private:
    Mix_Chunk* Chunk(int handle) const;
    // The channel's level for a sound played looping or once.
    void Level(int channel, bool loop);
    bool m_open = false;
    int m_musicLevel = 128, m_effectsLevel = 128;  // of SDL_mixer's 0..128
    std::vector<bool> m_looping;                   // by channel: what it plays (or played last) loops
    std::vector<Mix_Chunk*> m_chunks;
    std::unique_ptr<SoundPrefetch> m_prefetch;
};
