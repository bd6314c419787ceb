#pragma once
// The sound device of the windowed game: SDL2_mixer with many channels, so
// music and effects mix freely. A sound may play on several channels at once
// (playing it again starts a further copy), and stopping it stops every copy.
//
// With a file to keep outcomes in (platform/SoundOutcomes.h), a sound known
// to load is handed a handle at once and made ready on the other cores in
// load order; playing it before it is ready waits for that sound alone. A
// long sound (over kStreamAboveSeconds once converted: the music loops) is
// not held in the mixer's format: its file's own samples are kept and
// converted while it plays (StreamedSound.h). A short one is a plain chunk.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/sdl/StreamedSound.h"

struct Mix_Chunk;
class SoundOutcomes;
struct ReadySound;
template <class Result>
class AheadLoader;

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 64;
    // Effects last a second or two and a chunk of them is small; a loop of a
    // minute is 10 MB a minute in the mixer's format. Past ten seconds a
    // sound streams: a handful at once cost a resampler each, nothing more.
    static constexpr int kStreamAboveSeconds = 10;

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
    // Called before the first file is loaded or announced.
    void KeepOutcomesIn(const std::string& nativeFile);

    // The window's own controls, outside the game's calls: pausing keeps every
    // sound where it was; the volume (0 mutes) applies to all that plays.
    void PauseAll(bool paused);
    void SetVolume(int percent);
    // The music (every sound played looping: the game's loops are its music)
    // and the effects (every sound played once) each at their own level, in
    // percent; it applies at once to what plays and to what starts later.
    void SetMixVolumes(int musicPercent, int effectsPercent);

    // For tests: whether a loaded sound streams, and the voice playing on a channel.
    bool Streams(int handle);
    const StreamVoice* VoiceOn(int channel) const;

private:
    struct Sound {
        std::string path;
        bool pending = false;  // known to load, not yet made ready
        bool loaded = false;
        Mix_Chunk* chunk = nullptr;
        std::shared_ptr<const SourcePcm> pcm;  // a long sound's own samples
        uint32_t convertedBytes = 0;
    };
    Sound* Find(int handle);
    const Sound* Find(int handle) const;
    bool Ready(Sound& sound);  // false: it turned out not to load
    void Loader();
    int FreeChannel();
    bool OnChannel(int channel, int handle, const Sound& sound) const;
    void ReapFinishedVoices();
    // The channel's level for a sound played looping or once.
    void Level(int channel, bool loop);

    bool m_open = false;
    MixFormat m_format;
    int m_musicLevel = 128, m_effectsLevel = 128;  // of SDL_mixer's 0..128
    std::vector<bool> m_looping;                   // by channel: what it plays (or played last) loops
    std::vector<Sound> m_sounds;
    std::vector<std::unique_ptr<StreamVoice>> m_voices;  // by channel: the long sound it plays
    std::vector<Uint8> m_silence;
    Mix_Chunk* m_carrier = nullptr;  // the looping silence a long sound plays over
    std::unique_ptr<SoundOutcomes> m_outcomes;
    std::set<std::string> m_awaited;  // announced and not yet loaded
    std::unique_ptr<AheadLoader<ReadySound>> m_loader;
};
