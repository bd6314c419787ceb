#pragma once
// A long sound (the music loops) played without being held in the mixer's
// format: the file's own samples are kept, and each channel that plays one
// converts them as it goes, through an SDL_AudioStream of its own, into a
// channel effect over a short looping chunk of silence. So the mixer's
// channel volumes, pausing, halting and the master volume apply as to any
// chunk. Each pass through the sound gives exactly the converted length the
// mixer's own load gives (the stream's output is cut or padded with silence
// to it), so a looping sound keeps the period of its chunk.

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;

// The file's samples as SDL reads a wave file (what the mixer converts). A
// plain PCM or float file is not held in memory: a voice reads it in order a
// piece at a time (a file cut short while it plays just ends early), so a long
// loop costs no memory while it waits or plays. Other encodings are decoded
// by SDL into memory.
struct SourcePcm {
    SDL_AudioSpec spec{};
    Uint32 bytes = 0;
    SourcePcm() = default;
    SourcePcm(const SourcePcm&) = delete;
    SourcePcm& operator=(const SourcePcm&) = delete;
    ~SourcePcm();
    // Copies up to `length` bytes of the samples from `at` into `out`; how many.
    Uint32 Read(Uint32 at, Uint8* out, Uint32 length) const;

    Uint8* decoded = nullptr;  // SDL_LoadWAV's buffer, or
    int fd = -1;               // the file, its samples from
    uint64_t dataOffset = 0;
};
// Null when our header reader or SDL refuses the file. Safe on any thread.
std::shared_ptr<const SourcePcm> ReadSourcePcm(const std::string& nativePath);

// The mixer's output, as Mix_QuerySpec gives it.
struct MixFormat {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    int FrameBytes() const { return channels * int(SDL_AUDIO_BITSIZE(format) / 8); }
};

class StreamVoice {
public:
    // `passBytes`: the length of one pass in the mixer's format.
    StreamVoice(int handle, std::shared_ptr<const SourcePcm> pcm, uint32_t passBytes, bool loop, const MixFormat& out);
    ~StreamVoice();
    StreamVoice(const StreamVoice&) = delete;
    StreamVoice& operator=(const StreamVoice&) = delete;

    bool Ok() const { return m_stream != nullptr; }
    int Handle() const { return m_handle; }
    // A sound played once has given all of its one pass (the channel then only plays silence).
    bool Finished() const { return m_finished.load(std::memory_order_acquire); }
    // The next `len` bytes in the mixer's format: silence once finished.
    void Fill(Uint8* out, int len);
    // Bytes given so far, over every pass.
    uint64_t Given() const { return m_given.load(std::memory_order_acquire); }

    // Plays the voice on a free channel over `carrier` (a looping chunk of
    // silence); the voice must outlive the channel's play (halt it first).
    bool PlayOn(int channel, Mix_Chunk* carrier);

private:
    void StartPass();
    int m_handle;
    std::shared_ptr<const SourcePcm> m_pcm;
    uint32_t m_passBytes;
    bool m_loop;
    Uint8 m_silence;
    SDL_AudioStream* m_stream = nullptr;
    std::unique_ptr<Uint8[]> m_piece;  // what is read from the file before it goes in
    uint32_t m_fed = 0;                // source bytes put into the stream this pass
    uint32_t m_passGiven = 0;          // bytes given this pass
    bool m_flushed = false;
    std::atomic<bool> m_finished{false};
    std::atomic<uint64_t> m_given{0};
};
