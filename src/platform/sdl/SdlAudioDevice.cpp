#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <mutex>
#include <optional>

#include "platform/AheadLoader.h"
#include "platform/MediaHeaders.h"
#include "platform/SoundOutcomes.h"
#include "platform/sdl/SoundPrefetch.h"

// What the loader makes of one file: a chunk, or a long sound's own samples.
struct ReadySound {
    bool loaded = false;
    Mix_Chunk* chunk = nullptr;
    std::shared_ptr<const SourcePcm> pcm;
    uint32_t convertedBytes = 0;
};

namespace {

// About 93 ms of silence in the mixer's format, looped under a long sound.
constexpr int kCarrierFrames = 4096;

// Safe on any thread. A file whose outcome is not kept is loaded by the
// mixer, as ever, to learn whether it loads and its length; a long one is
// then let go and only its own samples are kept.
ReadySound MakeReady(const std::string& path, SoundOutcomes* outcomes, uint64_t streamAbove)
{
    ReadySound ready;
    std::optional<uint32_t> known;
    if (outcomes)
        if (const auto identity = PictureOutcomes::Identify(path))
            known = outcomes->Known(path, *identity);
    if (!known) {
        // A long file is converted whole only to learn its outcome (a first
        // start): one at a time, so the helpers never hold several at once.
        static std::mutex oneLongAtATime;
        media::SoundHeader header;
        const bool looksLong = media::SoundFileProblem(path, &header).empty() && header.byteRate > 0 &&
                               header.dataBytes / header.byteRate >= SdlAudioDevice::kStreamAboveSeconds;
        std::unique_lock<std::mutex> one(oneLongAtATime, std::defer_lock);
        if (looksLong)
            one.lock();
        Mix_Chunk* chunk = LoadAndKeepOutcome(path, outcomes);
        if (!chunk)
            return ready;
        ready.convertedBytes = chunk->alen;
        if (chunk->alen <= streamAbove) {
            ready.loaded = true;
            ready.chunk = chunk;
            return ready;
        }
        Mix_FreeChunk(chunk);
    } else {
        ready.convertedBytes = *known;
    }
    if (ready.convertedBytes > streamAbove)
        ready.pcm = ReadSourcePcm(path);
    else
        ready.chunk = LoadCheckedChunk(path);
    ready.loaded = ready.pcm || ready.chunk;
    return ready;
}

}  // namespace

SdlAudioDevice::SdlAudioDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_QuerySpec(&m_format.frequency, &m_format.format, &m_format.channels);
    const int frameBytes = m_format.FrameBytes();
    if (frameBytes > 0) {
        m_silence.assign(size_t(kCarrierFrames) * frameBytes, m_format.format == AUDIO_U8 ? 0x80 : 0);
        m_carrier = Mix_QuickLoad_RAW(m_silence.data(), Uint32(m_silence.size()));
    }
    m_open = true;
}

SdlAudioDevice::~SdlAudioDevice()
{
    m_loader.reset();  // its helpers stop before the mixer closes
    if (m_outcomes)
        m_outcomes->Save();
    if (!m_open)
        return;
    Mix_HaltChannel(-1);
    for (Sound& sound : m_sounds)
        if (sound.chunk)
            Mix_FreeChunk(sound.chunk);
    if (m_carrier)
        Mix_FreeChunk(m_carrier);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::KeepOutcomesIn(const std::string& nativeFile)
{
    if (m_open)
        m_outcomes = std::make_unique<SoundOutcomes>(nativeFile, SoundDecoderName());
}

void SdlAudioDevice::Loader()
{
    if (m_loader)
        return;
    SoundOutcomes* outcomes = m_outcomes.get();
    const uint64_t streamAbove = uint64_t(m_format.frequency) * m_format.FrameBytes() * kStreamAboveSeconds;
    m_loader = std::make_unique<AheadLoader<ReadySound>>(
        [outcomes, streamAbove](const std::string& path) { return MakeReady(path, outcomes, streamAbove); },
        [](ReadySound& ready) {
            if (ready.chunk)
                Mix_FreeChunk(ready.chunk);
        });
}

SdlAudioDevice::Sound* SdlAudioDevice::Find(int handle)
{
    if (handle < 0 || handle >= static_cast<int>(m_sounds.size()) || !m_sounds[handle].loaded)
        return nullptr;
    return &m_sounds[handle];
}

const SdlAudioDevice::Sound* SdlAudioDevice::Find(int handle) const
{
    return const_cast<SdlAudioDevice*>(this)->Find(handle);
}

int SdlAudioDevice::Load(const std::string& nativePath)
{
    if (!m_open)
        return -1;
    Loader();
    Sound sound;
    sound.path = nativePath;
    std::optional<uint32_t> known;
    if (m_outcomes)
        if (const auto identity = PictureOutcomes::Identify(nativePath))
            known = m_outcomes->Known(nativePath, *identity);
    if (known) {
        // It loaded last time and is the same file: it is made ready behind the game's back.
        sound.loaded = sound.pending = true;
        sound.convertedBytes = *known;
        if (!m_loader->Holds(nativePath))
            m_loader->Start({nativePath});
    } else {
        ReadySound ready = m_loader->Take(nativePath, false);
        sound.loaded = ready.loaded;
        sound.chunk = ready.chunk;
        sound.pcm = std::move(ready.pcm);
        sound.convertedBytes = ready.convertedBytes;
    }
    if (m_outcomes && m_awaited.erase(nativePath) && m_awaited.empty())
        m_outcomes->Save();
    if (!sound.loaded)
        return -1;
    m_sounds.push_back(std::move(sound));
    return static_cast<int>(m_sounds.size()) - 1;
}

void SdlAudioDevice::Prefetch(const std::vector<std::string>& nativePaths)
{
    if (!m_open)
        return;
    Loader();
    if (m_outcomes)
        m_awaited.insert(nativePaths.begin(), nativePaths.end());
    m_loader->Start(nativePaths);
}

bool SdlAudioDevice::Ready(Sound& sound)
{
    if (!sound.pending)
        return sound.loaded;
    // Waits for this one file only: a helper is on it, or this thread loads it.
    ReadySound ready = m_loader->Take(sound.path, false, false);
    sound.pending = false;
    sound.loaded = ready.loaded;
    sound.chunk = ready.chunk;
    sound.pcm = std::move(ready.pcm);
    return sound.loaded;
}

bool SdlAudioDevice::Streams(int handle)
{
    Sound* sound = Find(handle);
    return sound && Ready(*sound) && sound->pcm != nullptr;
}

const StreamVoice* SdlAudioDevice::VoiceOn(int channel) const
{
    if (channel < 0 || size_t(channel) >= m_voices.size())
        return nullptr;
    return m_voices[channel].get();
}

void SdlAudioDevice::Level(int channel, bool loop)
{
    if (channel < 0)
        return;
    // The vector starts empty and grows on demand: channel 5 as the first one makes six entries.
    if (size_t(channel) >= m_looping.size())
        m_looping.resize(channel + 1, false);
    m_looping[channel] = loop;
    Mix_Volume(channel, loop ? m_musicLevel : m_effectsLevel);
}

// A long sound played once has ended when its voice gave its pass; the
// channel under it still loops silence until halted here.
void SdlAudioDevice::ReapFinishedVoices()
{
    for (size_t ch = 0; ch < m_voices.size(); ++ch)
        if (m_voices[ch] && m_voices[ch]->Finished() && Mix_Playing(int(ch)) && Mix_GetChunk(int(ch)) == m_carrier)
            Mix_HaltChannel(int(ch));
}

int SdlAudioDevice::FreeChannel()
{
    ReapFinishedVoices();
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // Every channel busy: give the sound a few more rather than fail the game's call.
        const int now = Mix_AllocateChannels(-1);
        Mix_AllocateChannels(now + 16);
        channel = Mix_GroupAvailable(-1);
    }
    return channel;
}

bool SdlAudioDevice::Play(int handle, bool loop)
{
    Sound* sound = Find(handle);
    if (!sound || !Ready(*sound))
        return false;
    // The channel is chosen and set to its level first, so a sound never
    // starts at the level of what the channel played before.
    const int channel = FreeChannel();
    if (channel < 0)
        return false;
    Level(channel, loop);
    if (!sound->pcm)
        return Mix_PlayChannel(channel, sound->chunk, loop ? -1 : 0) >= 0;
    if (size_t(channel) >= m_voices.size())
        m_voices.resize(channel + 1);
    // The channel is idle, so no effect of the mixer's holds the voice it had.
    m_voices[channel] = std::make_unique<StreamVoice>(handle, sound->pcm, sound->convertedBytes, loop, m_format);
    if (!m_voices[channel]->PlayOn(channel, m_carrier)) {
        m_voices[channel].reset();
        return false;
    }
    return true;
}

bool SdlAudioDevice::OnChannel(int channel, int handle, const Sound& sound) const
{
    if (!Mix_Playing(channel))
        return false;
    Mix_Chunk* playing = Mix_GetChunk(channel);
    if (!sound.pcm)
        return sound.chunk && playing == sound.chunk;
    const StreamVoice* voice = VoiceOn(channel);
    return playing == m_carrier && voice && voice->Handle() == handle && !voice->Finished();
}

bool SdlAudioDevice::IsPlaying(int handle) const
{
    const Sound* sound = Find(handle);
    if (!sound || sound->pending)
        return false;  // not ready yet: it was never played
    const int channels = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < channels; ++ch)
        if (OnChannel(ch, handle, *sound))
            return true;
    return false;
}

void SdlAudioDevice::Stop(int handle)
{
    const Sound* sound = Find(handle);
    if (!sound || sound->pending)
        return;
    const int channels = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < channels; ++ch)
        if (OnChannel(ch, handle, *sound) || (sound->pcm && Mix_Playing(ch) && Mix_GetChunk(ch) == m_carrier &&
                                              VoiceOn(ch) && VoiceOn(ch)->Handle() == handle))
            Mix_HaltChannel(ch);
}

void SdlAudioDevice::StopAll()
{
    if (m_open)
        Mix_HaltChannel(-1);
}

void SdlAudioDevice::Free(int handle)
{
    Sound* sound = Find(handle);
    if (!sound)
        return;
    Stop(handle);
    // A sound still pending leaves what a helper makes of it to the loader, which frees it at the end.
    if (sound->chunk)
        Mix_FreeChunk(sound->chunk);
    *sound = Sound{};
}

void SdlAudioDevice::PauseAll(bool paused)
{
    if (!m_open)
        return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void SdlAudioDevice::SetMixVolumes(int musicPercent, int effectsPercent)
{
    // Multiplied before dividing, since 50 / 100 is 0 in integers; 50 percent gives 50 * 128 / 100
    // = 64. Both levels are stored even without an open device.
    m_musicLevel = std::clamp(musicPercent, 0, 100) * MIX_MAX_VOLUME / 100;
    m_effectsLevel = std::clamp(effectsPercent, 0, 100) * MIX_MAX_VOLUME / 100;
    if (!m_open)
        return;
    for (size_t ch = 0; ch < m_looping.size(); ++ch)
        Mix_Volume(int(ch), m_looping[ch] ? m_musicLevel : m_effectsLevel);
}

void SdlAudioDevice::SetVolume(int percent)
{
    if (m_open)
        Mix_MasterVolume(std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100);
}
