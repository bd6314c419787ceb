#include "platform/MediaHeaders.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace media {
namespace {

uint32_t Be32(std::string_view b, size_t at)
{
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}

uint16_t Be16(std::string_view b, size_t at)
{
    return uint16_t(uint8_t(b[at]) << 8 | uint8_t(b[at + 1]));
}

std::string Dimensions(int64_t w, int64_t h)
{
    return std::to_string(w) + "x" + std::to_string(h);
}

// Shared by every format once its size is known.
std::string SizeProblem(int64_t width, int64_t height, const char* format, PictureHeader* header)
{
    if (width <= 0 || height <= 0)
        return std::string("a ") + format + " header with no size (" + Dimensions(width, height) + ")";
    // The product is reached only when both sides are at most 8192, so it cannot overflow. 8192 x
    // 2048 is exactly the pixel limit and passes; 8192 x 2049 is refused although each side is
    // allowed.
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels)
        return std::string("a ") + format + " of " + Dimensions(width, height) + " pixels, over the limit of " +
               std::to_string(kMaxPictureSide) + " a side and " + std::to_string(kMaxPicturePixels) + " pixels";
    // Filled only for an accepted size, so after a refusal the caller's header keeps what it held.
    if (header) {
        header->width = static_cast<int>(width);
        header->height = static_cast<int>(height);
        header->format = format;
    }
    return {};
}

std::string Truncated(std::string_view head, uint64_t fileSize, const char* what)
{
    if (head.size() < fileSize)
        return std::string(what) + " not found in the first " + std::to_string(head.size()) + " bytes";
    return std::string("the file ends before ") + what;
}

std::string PngProblem(std::string_view b, uint64_t fileSize, PictureHeader* header)
{
    // The signature, then IHDR first: length 13, width and height big-endian.
    if (b.size() < 24)
        return Truncated(b, fileSize, "the PNG header");
    // The first chunk starts at byte 8 with its length, then the type at 12, the width at 16 and
    // the height at 20, which is why 24 bytes are enough.
    if (Be32(b, 8) != 13 || b.compare(12, 4, "IHDR") != 0)
        return "a PNG whose first chunk is not its header";
    return SizeProblem(Be32(b, 16), Be32(b, 20), "PNG", header);
}

bool IsJpegFrame(uint8_t marker)
{
    // SOF0..SOF15 but DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::string JpegProblem(std::string_view b, uint64_t fileSize, PictureHeader* header)
{
    // Segment by segment up to the frame header; the decoder reads the same
    // segments in the same order, so the first frame header is the one it uses.
    size_t at = 2;
    // At the top of each turn `at` should stand on the 0xFF of a marker, at first just past the
    // two bytes of the start marker. Each turn moves it on by at least two bytes, so the loop must
    // end.
    for (;;) {
        if (at >= b.size())
            return Truncated(b, fileSize, "the JPEG frame header");
        if (uint8_t(b[at]) != 0xFF)
            return "a JPEG with bytes between its segments";
        // Extra 0xFF fill bytes may precede a marker; the first other byte is the marker code.
        while (at < b.size() && uint8_t(b[at]) == 0xFF)
            ++at;
        if (at >= b.size())
            return Truncated(b, fileSize, "the JPEG frame header");
        const uint8_t marker = uint8_t(b[at++]);
        // These markers stand alone, so reading a length here would swallow the start of the next
        // marker.
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7))
            continue;  // no length
        if (marker == 0xDA || marker == 0xD9)
            return "a JPEG whose image data comes before its frame header";
        if (at + 2 > b.size())
            return Truncated(b, fileSize, "the JPEG frame header");
        const size_t length = Be16(b, at);
        // The length counts its own two bytes, so less than 2 is impossible. A length of 16 puts
        // `at` 16 bytes on, at the next marker.
        if (length < 2)
            return "a JPEG segment of length " + std::to_string(length);
        if (IsJpegFrame(marker)) {
            // From the length on, the fields are two bytes of length, one of sample precision, the
            // height at +3, the width at +5 and the component count at +7: eight bytes in all.
            if (length < 8 || at + 8 > b.size())
                return Truncated(b, fileSize, "the JPEG frame header");
            const int height = Be16(b, at + 3), width = Be16(b, at + 5);
            const int components = uint8_t(b[at + 7]);
            if (components < 1 || components > 4)
                return "a JPEG of " + std::to_string(components) + " colour components";
            // JPEG lets a height of 0 mean that the line count follows the first scan, so the size
            // could not be checked from the header.
            if (height == 0)
                return "a JPEG whose height is given after its image data";
            return SizeProblem(width, height, "JPEG", header);
        }
        at += length;
    }
}

std::string BmpProblem(std::string_view b, uint64_t fileSize, PictureHeader* header)
{
    if (b.size() < 26)
        return Truncated(b, fileSize, "the BMP header");
    // This size field tells the header variants apart: 12 means unsigned 16-bit sides at 18 and
    // 20, 40 or more means signed 32-bit sides at 18 and 22. The 26 bytes required above cover
    // both.
    const uint32_t infoSize = Le32(b, 14);
    if (infoSize == 12)
        return SizeProblem(Le16(b, 18), Le16(b, 20), "BMP", header);
    if (infoSize < 40)
        return "a BMP header of " + std::to_string(infoSize) + " bytes";
    const int64_t width = int32_t(Le32(b, 18));
    // Held in 64 bits so that negating is defined even for -2147483648, which has no positive
    // 32-bit counterpart.
    int64_t height = int32_t(Le32(b, 22));
    if (height < 0)
        height = -height;  // rows stored top down
    return SizeProblem(width, height, "BMP", header);
}

std::string CursorProblem(std::string_view b, uint64_t fileSize, PictureHeader* header)
{
    // Each image's own bitmap header holds the size the decoder makes (twice
    // the height: colours and mask); the directory's one-byte sizes do not.
    const size_t count = Le16(b, 4);
    // Six bytes of directory header, then 16 for each image. The largest count, 65535, needs
    // 1,048,566 bytes, which still fits in the kHeadBytes that PictureFileProblem reads.
    if (b.size() < 6 + 16 * count)
        return Truncated(b, fileSize, "the cursor's directory");
    int64_t width = 0, height = 0;
    for (size_t i = 0; i < count; ++i) {
        // The file offset of the image is the last field of its entry. It is kept in 64 bits so
        // that adding 12 cannot wrap past the checks below.
        const uint64_t at = Le32(b, 6 + 16 * i + 12);
        if (at + 12 > fileSize)
            continue;  // the decoder finds nothing there and fails
        if (at + 12 > b.size())
            return Truncated(b, fileSize, "a cursor image's header");
        if (Le32(b, at) != 40)
            continue;  // not a bitmap the decoder reads
        // A 32 x 32 cursor stores 32 and 64 here. A negative height halves to zero or less and is
        // refused, unlike in a BMP.
        const int64_t w = int32_t(Le32(b, at + 4)), h = int32_t(Le32(b, at + 8)) / 2;
        // One image over the limits refuses the whole file. The header stays untouched here
        // because the first accepted image's size is reported after the loop.
        if (const std::string problem = SizeProblem(w, h, "cursor", nullptr); !problem.empty())
            return problem;
        if (width == 0)
            width = w, height = h;
    }
    if (width == 0)
        return "a cursor with no image the decoder reads";
    return SizeProblem(width, height, "cursor", header);
}

struct WaveFormat {
    const char* name;
    uint16_t tag;
    // Unused slots hold 0, which SoundProblem skips so that a header of 0 bits matches none of
    // them.
    uint16_t bits[4];
};

// The encodings the mixer's wave reader decodes, with the sample sizes it takes.
constexpr WaveFormat kWaveFormats[] = {
    {"PCM", 1, {8, 16, 24, 32}}, {"IEEE float", 3, {32, 64, 0, 0}}, {"MS ADPCM", 2, {4, 0, 0, 0}},
    {"IMA ADPCM", 0x11, {4, 0, 0, 0}}, {"A-law", 6, {8, 0, 0, 0}}, {"mu-law", 7, {8, 0, 0, 0}},
};

const WaveFormat* FindWaveFormat(uint16_t tag)
{
    for (const WaveFormat& f : kWaveFormats)
        if (f.tag == tag)
            return &f;
    return nullptr;
}

}  // namespace

std::string PictureProblem(std::string_view head, uint64_t fileSize, PictureHeader* header)
{
    const std::string_view b = head;
    // Told apart by their first bytes, as the decoder tells them apart (not by
    // the name): any other kind of picture is refused.
    if (b.size() >= 8 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
        return PngProblem(b, fileSize, header);
    // Tested before the cursor signature because a leading box size of 256 is the bytes 00 00 01
    // 00, which would otherwise pass for an icon directory.
    if (b.size() >= 8 && b.compare(4, 4, "ftyp") == 0)
        return "an ISO media file (AVIF, HEIC), not a PNG, JPEG, BMP or cursor";
    if (b.size() >= 3 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xD8)
        return JpegProblem(b, fileSize, header);
    if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M')
        return BmpProblem(b, fileSize, header);
    if (b.size() >= 6 && b[0] == 0 && b[1] == 0 && (b[2] == 1 || b[2] == 2) && b[3] == 0 && Le16(b, 4) != 0)
        return CursorProblem(b, fileSize, header);
    if (b.empty())
        return "an empty file";
    return kNotAPicture;
}

namespace {

// `walkedOff`: the walk of the chunks came to the end of the bytes before any
// data chunk, in a file that goes on; more of its start could say otherwise.
std::string SoundVerdict(std::string_view b, uint64_t fileSize, SoundHeader* header, bool& walkedOff)
{
    walkedOff = false;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return "not a RIFF/WAVE file";
    SoundHeader h;
    bool haveFormat = false, haveData = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint32_t size = Le32(b, at + 4);
        const size_t body = at + 8;
        if (b.compare(at, 4, "fmt ") == 0 && size >= 16 && body + 16 <= b.size()) {
            h.format = Le16(b, body);
            h.channels = Le16(b, body + 2);
            h.rate = Le32(b, body + 4);
            h.byteRate = Le32(b, body + 8);
            h.bits = Le16(b, body + 14);
            // The extensible header names the encoding in its sub-format.
            if (h.format == 0xFFFE && size >= 26 && body + 26 <= b.size())
                h.format = Le16(b, body + 24);
            haveFormat = true;
        } else if (b.compare(at, 4, "data") == 0) {
            if (!haveFormat || h.format == 0 || h.byteRate == 0)
                return "a wave file with no usable format before its data";
            const uint64_t available = fileSize > body ? fileSize - body : 0;
            h.dataBytes = size < available ? size : available;
            haveData = true;
            break;
        }
        at = body + size + (size & 1);
    }
    if (!haveData) {
        walkedOff = b.size() < fileSize;
        return walkedOff ? "no wave data found in the first " + std::to_string(b.size()) + " bytes"
                         : "a wave file with no data";
    }
    const WaveFormat* format = FindWaveFormat(h.format);
    if (!format)
        return "wave encoding " + std::to_string(h.format) + ", which the mixer does not play";
    bool bitsKnown = false;
    for (uint16_t bits : format->bits)
        bitsKnown = bitsKnown || (bits != 0 && bits == h.bits);
    if (!bitsKnown)
        return std::string(format->name) + " of " + std::to_string(h.bits) + " bits a sample, which the mixer does not play";
    if (h.channels < 1 || h.channels > kMaxSoundChannels)
        return std::to_string(h.channels) + " channels, outside 1.." + std::to_string(kMaxSoundChannels);
    if (h.rate < kMinSoundRate || h.rate > kMaxSoundRate)
        return "a rate of " + std::to_string(h.rate) + " Hz, outside " + std::to_string(kMinSoundRate) + ".." +
               std::to_string(kMaxSoundRate) + " Hz";
    // The mixer converts the whole sound at once, in 32-bit samples, to two
    // channels at its own rate, growing each step's buffer by its factor.
    const uint64_t toFloat = h.bits >= 32 ? 1 : (32 + h.bits - 1) / h.bits;
    const uint64_t toStereo = h.channels < 2 ? 2 : 1;
    const uint64_t toRate = h.rate >= kMixerRate ? 1 : (kMixerRate + h.rate - 1) / h.rate;
    const uint64_t converted = h.dataBytes * toFloat * toStereo * toRate;
    if (converted > kMaxSoundConvertedBytes)
        return std::to_string(h.dataBytes) + " bytes of sound at " + std::to_string(h.rate) +
               " Hz, which the mixer would convert in " + std::to_string(converted >> 20) + " MB, over the limit of " +
               std::to_string(kMaxSoundConvertedBytes >> 20) + " MB";
    if (header)
        *header = h;
    return {};
}

}  // namespace

std::string SoundProblem(std::string_view b, uint64_t fileSize, SoundHeader* header)
{
    bool walkedOff = false;
    return SoundVerdict(b, fileSize, header, walkedOff);
}

std::string ReadHead(const std::string& nativePath, size_t limit, std::string& head, uint64_t& fileSize)
{
    // Without O_NONBLOCK a FIFO would hold the open until someone writes to it.
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? "missing" : std::string("cannot be opened: ") + std::strerror(errno);
    struct stat st;
    // The open descriptor is examined, not the path, so the file checked is the file read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return "not a regular file";
    }
    fileSize = static_cast<uint64_t>(st.st_size);
    head.assign(static_cast<size_t>(fileSize < limit ? fileSize : limit), '\0');
    size_t got = 0;
    // A read may return fewer bytes than asked, so it is repeated until the head is full. At an
    // early end or an error the head is cut to the bytes that arrived, and the parsers judge
    // those.
    while (got < head.size()) {
        const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    head.resize(got);
    return {};
}

std::string PictureFileProblem(const std::string& nativePath, PictureHeader* header)
{
    std::string head;
    uint64_t size = 0;
    if (std::string problem = ReadHead(nativePath, kHeadBytes, head, size); !problem.empty())
        return problem;
    return PictureProblem(head, size, header);
}

std::string SoundFileProblem(const std::string& nativePath, SoundHeader* header)
{
    // Every sound of the pack is checked at each start, and a wave file's
    // chunks before its data take a few dozen bytes: its first bytes are read,
    // and its whole head only when the walk runs off them. A data chunk found
    // in the first bytes gives the verdict the whole head gives, since every
    // byte the walk reads lies before that chunk's body.
    std::string head;
    uint64_t size = 0;
    if (std::string problem = ReadHead(nativePath, kSoundStartBytes, head, size); !problem.empty())
        return problem;
    bool walkedOff = false;
    std::string problem = SoundVerdict(head, size, header, walkedOff);
    if (!walkedOff || head.size() >= kHeadBytes)
        return problem;
    if (problem = ReadHead(nativePath, kHeadBytes, head, size); !problem.empty())
        return problem;
    return SoundVerdict(head, size, header, walkedOff);
}

}  // namespace media
