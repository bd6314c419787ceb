#include "platform/sdl/SdlHeadlessAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>
#include <vector>

#include "platform/SoundOutcomes.h"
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
    if (m_outcomes)
        m_outcomes->Save();  // a run that stopped before every announced file was loaded
    if (m_bytesPerSecond > 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlHeadlessAudio::KeepOutcomesIn(const std::string& nativeFile)
{
    if (m_open)
        m_outcomes = std::make_unique<SoundOutcomes>(nativeFile, SoundDecoderName());
}

int SdlHeadlessAudio::Load(const std::string& nativePath)
{
    if (!m_open)
        return NullAudioDevice::Load(nativePath);  // no mixer at all: read the wave header
    int64_t convertedBytes = -1;
    const std::optional<PictureOutcomes::Identity> identity =
        m_outcomes ? PictureOutcomes::Identify(nativePath) : std::nullopt;
    if (identity)
        if (const std::optional<uint32_t> known = m_outcomes->Known(nativePath, *identity))
            convertedBytes = *known;
    if (convertedBytes < 0) {
        Mix_Chunk* chunk = m_prefetch ? m_prefetch->Take(nativePath) : LoadAndKeepOutcome(nativePath, m_outcomes.get());
        if (chunk) {
            convertedBytes = chunk->alen;
            Mix_FreeChunk(chunk);
        }
    }
    // The pack's sounds are all loaded at the loading step: what they gave is kept then.
    if (m_outcomes && m_awaited.erase(nativePath) && m_awaited.empty())
        m_outcomes->Save();
    if (convertedBytes < 0)
        return -1;
    // Only the length is kept: nothing is ever heard.
    return AddSound(convertedBytes * 1000 / m_bytesPerSecond);
}

void SdlHeadlessAudio::Prefetch(const std::vector<std::string>& nativePaths)
{
    if (!m_open)
        return;
    // Files whose outcome is kept are not loaded at all, so none is queued.
    std::vector<std::string> unknown;
    for (const std::string& path : nativePaths) {
        if (m_outcomes) {
            m_awaited.insert(path);
            const std::optional<PictureOutcomes::Identity> identity = PictureOutcomes::Identify(path);
            if (identity && m_outcomes->Known(path, *identity))
                continue;
        }
        unknown.push_back(path);
    }
    if (unknown.empty())
        return;
    if (!m_prefetch)
        m_prefetch = std::make_unique<SoundPrefetch>(m_outcomes.get());
    m_prefetch->Start(unknown);
}
