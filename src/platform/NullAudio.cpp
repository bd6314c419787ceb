/*
 * Plays nothing and only keeps time: a sound is a length in milliseconds and a start time. Load
 * and AddSound give out a handle, the index into m_sounds that the other methods take. Play stamps
 * the clock's time, and IsPlaying measures the clock against it; a negative start means stopped.
 */
#include "platform/NullAudio.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/MediaHeaders.h"
#include "platform/Timers.h"

int64_t WaveLengthMs(const std::string& b)
{
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return -1;
    uint32_t byteRate = 0;
    uint16_t format = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint32_t size = media::Le32(b, at + 4);
        const size_t body = at + 8;
        if (b.compare(at, 4, "fmt ") == 0 && size >= 16 && body + 16 <= b.size()) {
            format = media::Le16(b, body);
            byteRate = media::Le32(b, body + 8);
        } else if (b.compare(at, 4, "data") == 0) {
            if (format == 0 || byteRate == 0)
                return -1;
            // A data size beyond the bytes present is cut to them. 88,200 bytes at 176,400 a
            // second give 500 ms.
            const uint64_t available = b.size() - body;
            const uint64_t length = size < available ? size : available;
            return static_cast<int64_t>(length * 1000 / byteRate);
        }
        // Chunks start at even offsets: a 5-byte body is followed by one pad byte.
        at = body + size + (size & 1);
    }
    return -1;
}

int NullAudioDevice::Load(const std::string& nativePath)
{
    // Only the head is read: the length follows from the header and the
    // file's size, and a file the mixer would refuse is refused here too.
    media::SoundHeader header;
    if (!media::SoundFileProblem(nativePath, &header).empty())
        return -1;
    // SoundFileProblem refuses a zero byte rate, so the division holds.
    return AddSound(static_cast<int64_t>(header.dataBytes * 1000 / header.byteRate));
}

int NullAudioDevice::AddSound(int64_t lengthMs)
{
    Sound sound;
    sound.loaded = true;
    sound.lengthMs = lengthMs;
    m_sounds.push_back(sound);
    return static_cast<int>(m_sounds.size()) - 1;
}

bool NullAudioDevice::Play(int handle, bool loop)
{
    if (handle < 0 || handle >= static_cast<int>(m_sounds.size()) || !m_sounds[handle].loaded)
        return false;
    m_sounds[handle].startedAt = m_clock.Now();
    m_sounds[handle].looping = loop;
    return true;
}

bool NullAudioDevice::IsPlaying(int handle) const
{
    if (handle < 0 || handle >= static_cast<int>(m_sounds.size()))
        return false;
    const Sound& s = m_sounds[handle];
    if (s.startedAt < 0)
        return false;
    // Nothing resets startedAt when a sound runs out; the clock reaching start plus length ends
    // it.
    return s.looping || m_clock.Now() < s.startedAt + s.lengthMs;
}

void NullAudioDevice::Stop(int handle)
{
    if (handle >= 0 && handle < static_cast<int>(m_sounds.size()))
        m_sounds[handle].startedAt = -1;
}

void NullAudioDevice::StopAll()
{
    for (Sound& s : m_sounds)
        s.startedAt = -1;
}

void NullAudioDevice::Free(int handle)
{
    if (handle >= 0 && handle < static_cast<int>(m_sounds.size()))
        m_sounds[handle] = Sound{};
}
