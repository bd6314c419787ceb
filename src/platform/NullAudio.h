#pragma once
// A sound device with no speaker: it reads each wave file far enough to know
// whether it would load and how long it plays, and keeps time by the game's
// clock. The headless runner uses it so runs are the same on every machine.

#include <cstdint>
#include <vector>

#include "platform/AudioDevice.h"

class TimerService;

class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(const TimerService& clock) : m_clock(clock) {}
    bool Available() const override { return true; }
    int Load(const std::string& nativePath) override;
    bool Play(int handle, bool loop) override;
    bool IsPlaying(int handle) const override;
    void Stop(int handle) override;
    void StopAll() override;
    void Free(int handle) override;

protected:
    // Registers a loaded sound of the given length; its handle.
    int AddSound(int64_t lengthMs);

private:
    struct Sound {
        bool loaded = false;
        int64_t lengthMs = 0;
        int64_t startedAt = -1;  // -1: not playing
        bool looping = false;
    };
    const TimerService& m_clock;
    std::vector<Sound> m_sounds;
};

// Length in ms of a RIFF/WAVE file's sound, or -1 when it is not a wave file we can play.
int64_t WaveLengthMs(const std::string& bytes);
