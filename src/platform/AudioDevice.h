#pragma once
#include <string>
#include <vector>

// What the sound table needs of a sound system: load a wave file, play it once
// or looping (several at once), ask whether it plays, stop one, stop all.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool Available() const = 0;              // false: no device, run silent
    virtual int Load(const std::string& nativePath) = 0;  // handle >= 0, or -1
    virtual bool Play(int handle, bool loop) = 0;
    virtual bool IsPlaying(int handle) const = 0;
    virtual void Stop(int handle) = 0;
    virtual void StopAll() = 0;
    virtual void Free(int handle) = 0;
    // Files about to be loaded, in the order they will be: a device may start
    // on them ahead, on other cores. What Load returns stays the same.
    virtual void Prefetch(const std::vector<std::string>& nativePaths) { (void)nativePaths; }
};
