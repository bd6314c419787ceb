#pragma once
// Sounds and pictures are read by their headers before any library decodes
// them: a few hundred bytes of a pack can claim a picture of gigabytes or a
// sound whose conversion overflows the mixer's arithmetic, and the libraries
// trust the claim. What is refused here behaves as a file that does not load.

#include <cstdint>
#include <string>
#include <string_view>

namespace media {

// The little-endian numbers of a RIFF header, from `at` (which the caller has
// checked lies in `b`).
inline uint32_t Le32(std::string_view b, size_t at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

inline uint16_t Le16(std::string_view b, size_t at)
{
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// Pictures: each side at most this many pixels, and at most kMaxPicturePixels
// in all (64 MB once decoded to RGBA).
constexpr int kMaxPictureSide = 8192;
constexpr int64_t kMaxPicturePixels = int64_t(4096) * 4096;

// Sounds: RIFF/WAVE only, at these rates, with at most kMaxSoundChannels, and
// the mixer's conversion buffer (estimated from the data's size, the format
// and the rate against the mixer's 44,100 Hz 16-bit stereo) at most
// kMaxSoundConvertedBytes.
constexpr uint32_t kMinSoundRate = 1000;
constexpr uint32_t kMaxSoundRate = 384000;
constexpr int kMaxSoundChannels = 8;
constexpr uint64_t kMaxSoundConvertedBytes = uint64_t(256) << 20;
constexpr uint32_t kMixerRate = 44100;

// How much of a file's start is read for its header. The chunks a wave file
// needs and a JPEG's size stand well inside it in any file a tool writes.
constexpr size_t kHeadBytes = 1 << 20;
// How much of a sound is read first: its chunks before the data, in any file
// a tool writes; the rest of the head is read only when they go on beyond.
constexpr size_t kSoundStartBytes = 4096;

// What PictureProblem says of bytes that start no picture of those kinds.
inline constexpr const char* kNotAPicture = "not a PNG, JPEG, BMP or cursor file";

struct PictureHeader {
    int width = 0;
    int height = 0;
    const char* format = "";  // "PNG", "JPEG", "BMP", "cursor"
};

// Empty when the bytes start a picture within the limits (its size in
// `header`); otherwise what is wrong, in words for a message. `fileSize` is
// the whole file's size (the head may be only its start).
std::string PictureProblem(std::string_view head, uint64_t fileSize, PictureHeader* header = nullptr);

struct SoundHeader {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t byteRate = 0;
    uint16_t bits = 0;
    uint64_t dataBytes = 0;  // what the file holds of the data chunk
};

// The same for a wave file.
std::string SoundProblem(std::string_view head, uint64_t fileSize, SoundHeader* header = nullptr);

// Reads at most `limit` bytes from the start of a regular file, without
// blocking on a FIFO or a device (those are refused). Empty on success;
// otherwise what is wrong. `fileSize` gets the file's size.
std::string ReadHead(const std::string& nativePath, size_t limit, std::string& head, uint64_t& fileSize);

// ReadHead and then the checks above: empty when the file may be decoded.
std::string PictureFileProblem(const std::string& nativePath, PictureHeader* header = nullptr);
std::string SoundFileProblem(const std::string& nativePath, SoundHeader* header = nullptr);

}  // namespace media
