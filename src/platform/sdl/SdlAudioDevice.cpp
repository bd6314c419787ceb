/*
 * Plays sounds through SDL_mixer, with a handle being an index into m_chunks. Load appends a
 * chunk, Play picks a free channel and sets its level, and Stop and IsPlaying find a sound again
 * by comparing chunk pointers across the channels. m_looping remembers by channel which of the two
 * levels applies, so SetMixVolumes can adjust running sounds. When the device does not open,
 * m_open stays false and Load hands out no handles.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/sdl/SoundPrefetch.h"

SdlAudioDevice::SdlAudioDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    m_open = true;
}

SdlAudioDevice::~SdlAudioDevice()
{
    m_prefetch.reset();  // its helpers stop before the mixer closes
    if (!m_open)
        return;
    // Teardown runs against the order of setup: channels stop, chunks are freed, then the mixer
    // and the subsystem close.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : m_chunks)
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Chunk(int handle) const
{
    // The -1 of a failed Load ends here as null, like a freed slot, so callers need only one
    // check.
    if (handle < 0 || handle >= static_cast<int>(m_chunks.size()))
        return nullptr;
    return m_chunks[handle];
}

int SdlAudioDevice::Load(const std::string& nativePath)
{
    if (!m_open)
        return -1;
    Mix_Chunk* chunk = m_prefetch ? m_prefetch->Take(nativePath) : LoadCheckedChunk(nativePath);
    if (!chunk)
        return -1;
    m_chunks.push_back(chunk);
    return static_cast<int>(m_chunks.size()) - 1;
}

void SdlAudioDevice::Prefetch(const std::vector<std::string>& nativePaths)
{
    if (!m_open)
        return;
    // Made on the first announcement and kept; from then on Load takes its chunks from it.
    if (!m_prefetch)
        m_prefetch = std::make_unique<SoundPrefetch>();
    m_prefetch->Start(nativePaths);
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

bool SdlAudioDevice::Play(int handle, bool loop)
{
    Mix_Chunk* chunk = Chunk(handle);
    if (!chunk)
        return false;
    // The channel is chosen and set to its level first, so a sound never
    // starts at the level of what the channel played before.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // Every channel busy: give the sound a few more rather than fail the game's call.
        const int now = Mix_AllocateChannels(-1);
        // With all 64 starting channels busy this gives 80, then 96 the next time. Channels are
        // not taken away again.
        Mix_AllocateChannels(now + 16);
        channel = Mix_GroupAvailable(-1);
    }
    if (channel < 0)
        return false;
    Level(channel, loop);
    // The last argument counts repeats: -1 loops without end, 0 plays once.
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0;
}

bool SdlAudioDevice::IsPlaying(int handle) const
{
    Mix_Chunk* chunk = Chunk(handle);
    if (!chunk)
        return false;
    const int channels = Mix_AllocateChannels(-1);
    // Mix_GetChunk still names the last chunk after a channel has finished, so Mix_Playing must
    // agree. Paused channels count as playing.
    for (int ch = 0; ch < channels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk)
            return true;
    return false;
}

void SdlAudioDevice::Stop(int handle)
{
    Mix_Chunk* chunk = Chunk(handle);
    if (!chunk)
        return;
    const int channels = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < channels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk)
            Mix_HaltChannel(ch);
}

void SdlAudioDevice::StopAll()
{
    if (m_open)
        Mix_HaltChannel(-1);
}

void SdlAudioDevice::Free(int handle)
{
    Mix_Chunk* chunk = Chunk(handle);
    if (!chunk)
        return;
    // Channels must let go of the samples before their memory is freed.
    Stop(handle);
    Mix_FreeChunk(chunk);
    // The slot stays as null; erasing it would shift every later handle.
    m_chunks[handle] = nullptr;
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
