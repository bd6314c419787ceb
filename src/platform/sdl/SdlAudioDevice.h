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

private:
    Mix_Chunk* Chunk(int handle) const;
    bool m_open = false;
    std::vector<Mix_Chunk*> m_chunks;
    std::unique_ptr<SoundPrefetch> m_prefetch;
};
