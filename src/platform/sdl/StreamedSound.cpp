#include "platform/sdl/StreamedSound.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "platform/MediaHeaders.h"

namespace {

// Source bytes put into the stream at a time: a few ms of sound.
constexpr uint32_t kFeedBytes = 16 << 10;

void StreamEffect(int /*channel*/, void* stream, int len, void* udata)
{
    static_cast<StreamVoice*>(udata)->Fill(static_cast<Uint8*>(stream), len);
}

}  // namespace

SourcePcm::~SourcePcm()
{
    if (data)
        SDL_FreeWAV(data);
}

std::shared_ptr<const SourcePcm> ReadSourcePcm(const std::string& nativePath)
{
    // The same checks as before the mixer's own load (SoundPrefetch.h), which reads wave files with SDL_LoadWAV.
    if (!media::SoundFileProblem(nativePath).empty())
        return nullptr;
    auto pcm = std::make_shared<SourcePcm>();
    if (!SDL_LoadWAV(nativePath.c_str(), &pcm->spec, &pcm->data, &pcm->bytes))
        return nullptr;
    return pcm;
}

StreamVoice::StreamVoice(int handle, std::shared_ptr<const SourcePcm> pcm, uint32_t passBytes, bool loop,
                         const MixFormat& out)
    : m_handle(handle), m_pcm(std::move(pcm)), m_passBytes(passBytes), m_loop(loop),
      m_silence(out.format == AUDIO_U8 ? 0x80 : 0)
{
    if (!m_pcm || passBytes == 0 || out.FrameBytes() <= 0)
        return;
    m_stream = SDL_NewAudioStream(m_pcm->spec.format, m_pcm->spec.channels, m_pcm->spec.freq, out.format,
                                  Uint8(out.channels), out.frequency);
}

StreamVoice::~StreamVoice()
{
    if (m_stream)
        SDL_FreeAudioStream(m_stream);
}

void StreamVoice::StartPass()
{
    SDL_AudioStreamClear(m_stream);
    m_fed = 0;
    m_passGiven = 0;
    m_flushed = false;
}

// On the mixer's thread. A pass ends after exactly m_passBytes: what the
// stream gives beyond is dropped, what it lacks is silence.
void StreamVoice::Fill(Uint8* out, int len)
{
    int filled = 0;
    while (filled < len && m_stream && !m_finished.load(std::memory_order_relaxed)) {
        if (m_passGiven >= m_passBytes) {
            if (!m_loop) {
                m_finished.store(true, std::memory_order_release);
                break;
            }
            StartPass();
        }
        const int want = int(std::min<uint64_t>(uint64_t(len - filled), m_passBytes - m_passGiven));
        int got = SDL_AudioStreamGet(m_stream, out + filled, want);
        if (got < 0)
            got = 0;
        if (got == 0) {
            if (m_fed < m_pcm->bytes) {
                const uint32_t piece = std::min(kFeedBytes, m_pcm->bytes - m_fed);
                if (SDL_AudioStreamPut(m_stream, m_pcm->data + m_fed, int(piece)) == 0) {
                    m_fed += piece;
                    continue;
                }
                m_fed = m_pcm->bytes;  // a stream that refuses input gives what it has, then silence
            }
            if (!m_flushed) {
                SDL_AudioStreamFlush(m_stream);
                m_flushed = true;
                continue;
            }
            std::memset(out + filled, m_silence, size_t(want));
            got = want;
        }
        filled += got;
        m_passGiven += uint32_t(got);
        m_given.fetch_add(uint64_t(got), std::memory_order_release);
    }
    if (filled < len)
        std::memset(out + filled, m_silence, size_t(len - filled));
}

bool StreamVoice::PlayOn(int channel, Mix_Chunk* carrier)
{
    if (!m_stream || !carrier)
        return false;
    // Registered while the channel is idle, so its first buffer is already the sound's.
    if (!Mix_RegisterEffect(channel, StreamEffect, nullptr, this))
        return false;
    if (Mix_PlayChannel(channel, carrier, -1) < 0) {
        Mix_UnregisterEffect(channel, StreamEffect);
        return false;
    }
    return true;
}
