#pragma once
// The headless runner's sound device: SDL_mixer on SDL's silent driver reads
// every file exactly as the window's device would, so a file that fails to
// load there fails here too; playing keeps time by the game's virtual clock.

#include "platform/NullAudio.h"

class SdlHeadlessAudio : public NullAudioDevice {
public:
    explicit SdlHeadlessAudio(const TimerService& clock);
    ~SdlHeadlessAudio() override;
    int Load(const std::string& nativePath) override;

private:
    bool m_open = false;
    int m_bytesPerSecond = 0;
};
