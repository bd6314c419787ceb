#pragma once
// The headless runner's sound device: SDL_mixer on SDL's silent driver reads
// every file exactly as the window's device would, so a file that fails to
// load there fails here too; playing keeps time by the game's virtual clock.

#include <memory>

#include "platform/NullAudio.h"

class SoundPrefetch;

class SdlHeadlessAudio : public NullAudioDevice {
public:
    explicit SdlHeadlessAudio(const TimerService& clock);
    ~SdlHeadlessAudio() override;
    int Load(const std::string& nativePath) override;
    void Prefetch(const std::vector<std::string>& nativePaths) override;

private:
    bool m_open = false;
    int m_bytesPerSecond = 0;
    std::unique_ptr<SoundPrefetch> m_prefetch;
};
