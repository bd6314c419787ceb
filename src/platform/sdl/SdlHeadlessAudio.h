#pragma once
// The headless runner's sound device: SDL_mixer on SDL's silent driver reads
// every file exactly as the window's device would, so a file that fails to
// load there fails here too; playing keeps time by the game's virtual clock.
// With a file to keep outcomes in (platform/SoundOutcomes.h), a file that
// loaded at an earlier start and has not changed is not loaded again: its
// converted length, all this device keeps, is taken from there.

#include <memory>
#include <set>

#include "platform/NullAudio.h"

class SoundPrefetch;
class SoundOutcomes;

class SdlHeadlessAudio : public NullAudioDevice {
public:
    explicit SdlHeadlessAudio(const TimerService& clock);
    ~SdlHeadlessAudio() override;
    int Load(const std::string& nativePath) override;
    void Prefetch(const std::vector<std::string>& nativePaths) override;
    // Called before the first file is loaded or announced.
    void KeepOutcomesIn(const std::string& nativeFile);

private:
    bool m_open = false;
    int m_bytesPerSecond = 0;
    std::unique_ptr<SoundOutcomes> m_outcomes;
    std::set<std::string> m_awaited;  // announced and not yet loaded
    std::unique_ptr<SoundPrefetch> m_prefetch;
};
