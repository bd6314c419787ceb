#include "platform/sdl/StreamedSound.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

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
    if (decoded)
        SDL_FreeWAV(decoded);
    if (fd >= 0)
        ::close(fd);
}

Uint32 SourcePcm::Read(Uint32 at, Uint8* out, Uint32 length) const
{
    if (at >= bytes)
        return 0;
    length = std::min(length, bytes - at);
    if (decoded) {
        std::memcpy(out, decoded + at, length);
        return length;
    }
    Uint32 got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, out + got, length - got, off_t(dataOffset + at + got));
        if (n <= 0)
            break;  // cut short since it was looked at: it ends here
        got += Uint32(n);
    }
    return got;
}

namespace {

// Where a plain PCM (8 or 16 bits) or 32-bit float file's samples lie, as
// SDL_LoadWAV would hand them out (whole frames of the data chunk the file
// holds); false for anything else, which SDL decodes instead.
bool FindPlainSamples(const std::string& head, uint64_t fileSize, SDL_AudioSpec& spec, size_t& offset, Uint32& bytes)
{
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    for (size_t at = 12; at + 8 <= head.size();) {
        const uint32_t size = media::Le32(head, at + 4);
        const size_t body = at + 8;
        if (head.compare(at, 4, "fmt ") == 0 && size >= 16 && body + 16 <= head.size()) {
            format = media::Le16(head, body);
            channels = media::Le16(head, body + 2);
            rate = media::Le32(head, body + 4);
            bits = media::Le16(head, body + 14);
            if (format == 0xFFFE && size >= 26 && body + 26 <= head.size())
                format = media::Le16(head, body + 24);
        } else if (head.compare(at, 4, "data") == 0) {
            if (format == 1 && bits == 8)
                spec.format = AUDIO_U8;
            else if (format == 1 && bits == 16)
                spec.format = AUDIO_S16LSB;
            else if (format == 3 && bits == 32)
                spec.format = AUDIO_F32LSB;
            else
                return false;
            if (channels == 0 || rate == 0 || body > fileSize)
                return false;
            const uint64_t frame = uint64_t(channels) * (bits / 8);
            const uint64_t held = std::min<uint64_t>(size, fileSize - body);
            spec.channels = Uint8(channels);
            spec.freq = int(rate);
            offset = body;
            bytes = Uint32(held - held % frame);
            return bytes > 0;
        }
        at = body + size + (size & 1);
    }
    return false;
}

}  // namespace

std::shared_ptr<const SourcePcm> ReadSourcePcm(const std::string& nativePath)
{
    // The same checks as before the mixer's own load (SoundPrefetch.h), which reads wave files with SDL_LoadWAV.
    if (!media::SoundFileProblem(nativePath).empty())
        return nullptr;
    auto pcm = std::make_shared<SourcePcm>();
    std::string head;
    uint64_t fileSize = 0;
    size_t offset = 0;
    Uint32 bytes = 0;
    if (media::ReadHead(nativePath, 1 << 16, head, fileSize).empty() &&
        FindPlainSamples(head, fileSize, pcm->spec, offset, bytes)) {
        pcm->fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
        if (pcm->fd >= 0) {
            pcm->dataOffset = offset;
            pcm->bytes = bytes;
            return pcm;
        }
    }
    pcm->spec = SDL_AudioSpec{};
    if (!SDL_LoadWAV(nativePath.c_str(), &pcm->spec, &pcm->decoded, &pcm->bytes))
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
    m_piece = std::make_unique<Uint8[]>(kFeedBytes);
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
                // Whole frames only: the stream takes nothing else.
                const uint32_t frame = uint32_t(m_pcm->spec.channels) * (SDL_AUDIO_BITSIZE(m_pcm->spec.format) / 8);
                uint32_t piece = frame ? m_pcm->Read(m_fed, m_piece.get(), kFeedBytes / frame * frame) : 0;
                piece -= frame ? piece % frame : 0;
                if (piece > 0 && SDL_AudioStreamPut(m_stream, m_piece.get(), int(piece)) == 0) {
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
