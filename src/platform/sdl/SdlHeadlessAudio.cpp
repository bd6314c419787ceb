#include "platform/sdl/SdlHeadlessAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sdl/SoundPrefetch.h"

SdlHeadlessAudio::SdlHeadlessAudio(const TimerService& clock) : NullAudioDevice(clock)
{
    // The silent driver is picked for this start only; the hint is dropped
    // again so nothing else in the process inherits it.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!subsystem)
        return;
    // A short buffer: nothing is heard, and closing the device waits for two
    // buffers' worth of time (46 ms at 1,024 frames, 12 ms at 256), which
    // every headless run pays at its end. Sounds convert to the same format
    // whatever the buffer's length.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 256) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    m_bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    m_open = m_bytesPerSecond > 0;
}

SdlHeadlessAudio::~SdlHeadlessAudio()
{
    m_prefetch.reset();  // its helpers stop before the mixer closes
    if (m_bytesPerSecond > 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int SdlHeadlessAudio::Load(const std::string& nativePath)
{
    if (!m_open)
        return NullAudioDevice::Load(nativePath);  // no mixer at all: read the wave header
    Mix_Chunk* chunk = m_prefetch ? m_prefetch->Take(nativePath) : LoadCheckedChunk(nativePath);
    if (!chunk)
        return -1;
    // Only the length is kept: nothing is ever heard.
    const int64_t lengthMs = static_cast<int64_t>(chunk->alen) * 1000 / m_bytesPerSecond;
    Mix_FreeChunk(chunk);
    return AddSound(lengthMs);
}

void SdlHeadlessAudio::Prefetch(const std::vector<std::string>& nativePaths)
{
    if (!m_open)
        return;
    if (!m_prefetch)
        m_prefetch = std::make_unique<SoundPrefetch>();
    m_prefetch->Start(nativePaths);
}
