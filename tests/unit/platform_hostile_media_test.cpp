// Sounds and pictures that would make a decoder overflow or take gigabytes
// are refused by their headers before any decoder sees them, and then behave
// as a file that does not load: the same trace, the same message.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <tuple>

#include "data/DataCheck.h"
#include "data/MediaCheck.h"
#include "platform/Files.h"
#include "platform/MediaHeaders.h"
#include "platform/NullAudio.h"
#include "platform/Timers.h"
#include "platform/sdl/SdlHeadlessAudio.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "support/Fixture.h"

#include <SDL.h>

namespace {

// Builds file headers byte by byte. Values are split with shifts, so the result is the same
// whatever the byte order of the machine: le16(0x1234) appends 34 12, be16 appends 12 34. Each
// call returns the builder itself, so a header can be written as one chain in file order.
struct Bytes {
    std::string b;
    Bytes& u8(uint8_t v) { b += char(v); return *this; }
    Bytes& le16(uint16_t v) { return u8(v & 0xff).u8(v >> 8); }
    Bytes& le32(uint32_t v) { return le16(v & 0xffff).le16(v >> 16); }
    Bytes& be16(uint16_t v) { return u8(v >> 8).u8(v & 0xff); }
    Bytes& be32(uint32_t v) { return be16(v >> 16).be16(v & 0xffff); }
    Bytes& s(const std::string& t) { b += t; return *this; }
};

// Builds a 44-byte header followed by dataBytes of samples. A nonzero claimed goes only into the
// size field of the data chunk, so a tiny file can announce a huge one; the RIFF size still counts
// the real bytes.
std::string Wave(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, uint32_t dataBytes,
                 uint32_t claimed = 0)
{
    Bytes w;
    // Bytes per frame. The division drops the remainder, so 12 bits count as one byte per channel,
    // and anything below 8 bits counts as one byte too. Stereo at 16 bits gives 4.
    const uint16_t align = uint16_t(channels * (bits < 8 ? 1 : bits / 8));
    // 36 is what follows the RIFF size field before the samples: 4 for WAVE, 8 + 16 for the format
    // chunk and 8 for the header of the data chunk.
    w.s("RIFF").le32(36 + dataBytes).s("WAVE");
    w.s("fmt ").le32(16).le16(format).le16(channels).le32(rate).le32(rate * align).le16(align).le16(bits);
    w.s("data").le32(claimed ? claimed : dataBytes);
    w.b.append(dataBytes, char(0x80));
    return w.b;
}

// Ends after the IHDR chunk, 33 bytes in all with no image data behind it, so the claimed size
// costs nothing to write. The chunk length 13 covers two 4-byte sizes and the five single bytes.
std::string PngHeader(uint32_t width, uint32_t height)
{
    Bytes p;
    p.s(std::string("\x89PNG\r\n\x1a\n", 8)).be32(13).s("IHDR").be32(width).be32(height);
    p.u8(8).u8(6).u8(0).u8(0).u8(0).be32(0);  // depth, RGBA, methods, a CRC nobody reaches
    return p.b;
}

// Start marker, a JFIF segment, a frame header and the end marker, with no scan between them.
// Frame headers hold the height before the width, which is why the arguments are written in the
// opposite order to the parameters.
std::string JpegHeader(uint16_t width, uint16_t height)
{
    Bytes j;
    j.u8(0xFF).u8(0xD8);
    j.u8(0xFF).u8(0xE0).be16(16).s("JFIF").u8(0).u8(1).u8(1).u8(0).be16(1).be16(1).u8(0).u8(0);
    // The segment length counts itself: 2 + 1 for the depth + 4 for the sizes + 1 for the
    // component count + 3 components of 3 bytes = 17. Changing the number of components means
    // changing this length as well.
    j.u8(0xFF).u8(0xC2).be16(17).u8(8).be16(height).be16(width).u8(3);  // progressive
    for (uint8_t c = 1; c <= 3; ++c)
        j.u8(c).u8(0x11).u8(0);
    j.u8(0xFF).u8(0xD9);
    return j.b;
}

// A 14-byte file header and a 40-byte info header, 54 bytes with no pixels. The sizes are signed,
// and the cast keeps the bits of a negative height, which in a BMP means rows stored from the top
// down.
std::string BmpHeader(int32_t width, int32_t height)
{
    Bytes m;
    m.s("BM").le32(54).le32(0).le32(54).le32(40).le32(uint32_t(width)).le32(uint32_t(height));
    m.le16(1).le16(24).le32(0).le32(0).le32(0).le32(0).le32(0).le32(0);
    return m.b;
}

// One image whose bitmap header claims the size (the height counts the mask too).
std::string CursorHeader(int32_t width, int32_t height)
{
    Bytes c;
    c.le16(0).le16(2).le16(1);
    // The directory entry says 32x32 whatever the arguments are, so a check that trusted the entry
    // would miss the size in the bitmap header. The image starts at 22, after the 6-byte header
    // and this 16-byte entry.
    c.u8(32).u8(32).u8(0).u8(0).le16(1).le16(1).le32(40 + 16).le32(22);
    // The height field holds picture and mask rows together: a height of 20000 is stored as 40000,
    // and a reader has to halve it to report 20000x20000.
    c.le32(40).le32(uint32_t(width)).le32(uint32_t(height * 2)).le16(1).le16(32).le32(0).le32(0);
    c.le32(0).le32(0).le32(0).le32(0);
    c.b.append(16, '\0');
    return c.b;
}

// One file and what is expected of it. The folder in the path also decides whether it is tested as
// a sound or as a picture, see IsSound.
struct HostileCase {
    const char* name;
    const char* file;  // below the pack
    std::string bytes;
    const char* reason;  // part of the message
    uint64_t length = 0;  // made this long (sparse) when set
};

// Shared by the test of the single checks and the test of the whole data check. The paths must
// differ from each other, because the latter writes all rows into one folder and finds each by its
// path.
std::vector<HostileCase> HostileCases()
{
    return {
        {"5 Hz wave", "gameresource/sound/game/s_20000_1.wav", Wave(1, 1, 5, 8, 30000), "5 Hz"},
        {"500 MB at 8 kHz", "gameresource/sound/game/s_20000_2.wav", Wave(1, 1, 8000, 8, 64, 500u << 20),
         "over the limit", 500u << 20},
        {"384 kHz and more", "gameresource/sound/game/s_20000_3.wav", Wave(1, 2, 400000, 16, 64), "400000 Hz"},
        {"nine channels", "gameresource/sound/game/s_20000_4.wav", Wave(1, 9, 8000, 8, 63), "9 channels"},
        {"12-bit PCM", "gameresource/sound/game/s_20000_5.wav", Wave(1, 1, 8000, 12, 64), "12 bits"},
        {"PNG of 20000x20000", "gameresource/gameimgs/a_1_1.png", PngHeader(20000, 20000), "20000x20000"},
        {"PNG of 60000x60000", "gameresource/gameimgs/a_1_2.png", PngHeader(60000, 60000), "60000x60000"},
        {"PNG of 8192x8192", "gameresource/gameimgs/a_1_3.png", PngHeader(8192, 8192), "8192x8192"},
        {"JPEG of 65535x65535", "gameresource/proc/bk1.jpg", JpegHeader(65535, 65535), "65535x65535"},
        {"BMP of 30000x-30000", "gameresource/gameimgs/a_1_4.bmp", BmpHeader(30000, -30000), "30000x30000"},
        {"cursor of 20000x20000", "gameresource/cur/cursor1.cur", CursorHeader(20000, 20000), "20000x20000"},
        {"TGA by name", "gameresource/gameimgs/a_1_5.png", std::string(18, '\0'), media::kNotAPicture},
    };
}

void Write(const std::string& path, const HostileCase& c)
{
    fixture::WriteFile(path, c.bytes);
    // Growing the file adds zeros after the bytes already written, so the header stays as built.
    // The 500 MB row has only 108 bytes of its own and becomes 524288000 long.
    if (c.length)
        std::filesystem::resize_file(path, c.length);
}

bool IsSound(const HostileCase& c)
{
    return std::string(c.file).find("/sound/") != std::string::npos;
}

// Each file is asked about twice: first the check by itself, for the wording of its message, then
// the loaders, which have to refuse the same file. Sounds go through both audio devices, so the
// one without a mixer can't accept what the other refuses.
TEST(HostileMedia, EachIsRefusedByItsHeaderAndNoDecoderLoadsIt)
{
    fixture::TempDir dir;
    TimerQueue clock;
    SdlHeadlessAudio mixer(clock);
    NullAudioDevice headerOnly(clock);
    for (const HostileCase& c : HostileCases()) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / c.file;
        Write(path, c);
        if (IsSound(c)) {
            const std::string problem = media::SoundFileProblem(path);
            EXPECT_FALSE(problem.empty());
            if (c.reason) {
                EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
            }
            EXPECT_EQ(mixer.Load(path), -1);
            EXPECT_EQ(headerOnly.Load(path), -1);
        } else {
            const std::string problem = media::PictureFileProblem(path);
            // Searched without the null test used for sounds, so a picture row must have a reason.
            EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
            EXPECT_EQ(DecodePictureFile(path), nullptr);
            EXPECT_EQ(LoadCheckedSurface(path), nullptr);
        }
    }
}

// A sound's first bytes are read before its whole head; whatever lies before
// its data, the file's verdict and header are those of its whole head.
TEST(HostileMedia, ASoundReadByItsFirstBytesGetsTheVerdictOfItsWholeHead)
{
    // Puts a filler chunk between the 12-byte RIFF header and the format chunk. The samples then
    // start at 12 + 8 + chunkBytes + 24 + 8, which lets a case place any boundary at a chosen
    // byte.
    auto withChunkFirst = [](uint32_t chunkBytes, uint32_t dataBytes) {
        const std::string plain = Wave(1, 2, 22050, 16, dataBytes);
        Bytes w;
        w.s(plain.substr(0, 12)).s("LIST").le32(chunkBytes);
        w.b.append(chunkBytes, 'x');
        w.s(plain.substr(12));
        return w.b;
    };
    const uint32_t start = uint32_t(media::kSoundStartBytes);
    // With a filler of start - 52 the samples begin exactly at byte start. With start - 48 the
    // 8-byte data header begins 4 bytes before it and is cut in half, and with start - 30 the
    // format chunk has only 10 bytes inside.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"data at once", Wave(1, 2, 22050, 16, 100000)},
        {"a short file", Wave(1, 1, 8000, 8, 100)},
        {"data just inside the first bytes", withChunkFirst(start - 12 - 8 - 24 - 8, 5000)},
        {"its header across their end", withChunkFirst(start - 12 - 8 - 24 - 4, 5000)},
        {"the format across their end", withChunkFirst(start - 12 - 8 - 10, 5000)},
        {"data a little beyond", withChunkFirst(10000, 5000)},
        {"data beyond the whole head", withChunkFirst(uint32_t(media::kHeadBytes), 5000)},
        {"no data anywhere", withChunkFirst(20000, 0).substr(0, 12 + 8 + 20000 + 24)},
        {"an odd data chunk past the first bytes", withChunkFirst(6000, 7) + "?"},
    };
    fixture::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / "s.wav";
        fixture::WriteFile(path, c.bytes);
        media::SoundHeader whole, read;
        // The reference verdict comes from the bytes in memory, cut to the head, but with the full
        // file size passed beside them, as the size of the data can't be judged from the head
        // alone.
        const std::string expected =
            media::SoundProblem(std::string_view(c.bytes).substr(0, media::kHeadBytes), c.bytes.size(), &whole);
        EXPECT_EQ(media::SoundFileProblem(path, &read), expected);
        EXPECT_EQ(std::tie(read.format, read.channels, read.rate, read.byteRate, read.bits, read.dataBytes),
                  std::tie(whole.format, whole.channels, whole.rate, whole.byteRate, whole.bits, whole.dataBytes));
    }
}

TEST(HostileMedia, FilesWithinTheLimitsPassWithTheirSizes)
{
    fixture::TempDir dir;
    fixture::WritePicture(dir / "a.png", 5, 3);
    fixture::WritePicture(dir / "b.jpg", 7, 2);
    fixture::WriteWave(dir / "c.wav", 250);
    struct Want {
        std::string path;
        int width, height;
        std::string format;
    };
    for (const Want& w : {Want{dir / "a.png", 5, 3, "PNG"}, Want{dir / "b.jpg", 7, 2, "JPEG"}}) {
        media::PictureHeader header;
        EXPECT_EQ(media::PictureFileProblem(w.path, &header), "") << w.path;
        EXPECT_EQ(header.width, w.width);
        EXPECT_EQ(header.height, w.height);
        EXPECT_EQ(header.format, w.format);
        ASSERT_NE(DecodePictureFile(w.path), nullptr);
    }
    // Headers that store something other than the plain height: -2 must come back as 2, and the
    // cursor's 64 as 32.
    for (auto [bytes, width, height] : {std::tuple{BmpHeader(8192, -2), 8192, 2}, {CursorHeader(32, 32), 32, 32}}) {
        media::PictureHeader header;
        EXPECT_EQ(media::PictureProblem(bytes, bytes.size(), &header), "");
        EXPECT_EQ(header.width, width);
        EXPECT_EQ(header.height, height);
    }
    media::SoundHeader sound;
    EXPECT_EQ(media::SoundFileProblem(dir / "c.wav", &sound), "");
    EXPECT_EQ(sound.rate, 8000u);
    EXPECT_EQ(sound.dataBytes, 2000u);
    // The bounds themselves are allowed.
    for (uint32_t rate : {media::kMinSoundRate, media::kMaxSoundRate}) {
        const std::string w = Wave(1, 2, rate, 16, 400);
        EXPECT_EQ(media::SoundProblem(w, w.size()), "") << rate;
    }
}

// The game meets a refused sound as it meets a broken one: the same trace
// lines and the same box, in the same order.
TEST(HostileMedia, ARefusedSoundPlaysAsABrokenOne)
{
    // Runs a whole game in a fresh folder where only the bytes of the first sound vary; the second
    // sound is a good one in both runs. The trace is filtered to two kinds of line, so other
    // differences don't count.
    auto traceWith = [](const std::string& bytes) {
        fixture::GameFolder game;
        game.Write("test.ini", "[pass1]\n");
        game.Write("gameresource/sound/s_20000_1.wav", bytes);
        game.Wave("gameresource/sound/s_20000_2.wav");
        fixture::Run run(game);
        run.session->Wait(100);
        run.session->Close();
        return run.TraceLines({"LoadSound", "MessageBox"});
    };
    const std::vector<std::string> refused = traceWith(Wave(1, 1, 5, 8, 30000));
    EXPECT_EQ(refused, traceWith("RIFF but not a wave"));
    // Two empty traces would also be equal, so this shows that something was compared, and it
    // guards the index below.
    ASSERT_FALSE(refused.empty());
    EXPECT_NE(refused[0].find("false"), std::string::npos) << refused[0];
}

TEST(HostileMedia, TheCheckNamesEachFileAndWhatIsWrong)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "test.ini", "[pass1]\n");
    for (const HostileCase& c : HostileCases())
        Write(dir / c.file, c);
    fixture::WritePicture(dir / "gameresource/gameimgs/a_2_1.png");
    fixture::WritePicture(dir / "gameresource/proc/kc/S01.jpg");
    std::ostringstream out;
    TimerQueue clock;
    SdlHeadlessAudio sounds(clock);
    SdlImageDecoder pictures;
    DataCheckOptions options;
    options.decoders = {&sounds, &pictures};
    // The result is 0 although files are refused: they are reported as warnings.
    EXPECT_EQ(RunDataCheck(dir.path(), out, options), 0);
    const std::string text = out.str();
    for (const HostileCase& c : HostileCases()) {
        SCOPED_TRACE(c.name);
        // Compared as strings, since two equal literals need not share an address.
        if (std::string(c.reason) == media::kNotAPicture)
            continue;  // a placeholder, as packs in the making hold
        const size_t at = text.find(dir / c.file + ": warning: ");
        ASSERT_NE(at, std::string::npos) << text;
        // Cut to the one line, so that a reason printed for another file can't satisfy the check.
        const std::string line = text.substr(at, text.find('\n', at) - at);
        if (c.reason) {
            EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        }
    }
    // The two good pictures must not be mentioned at all.
    EXPECT_EQ(text.find("a_2_1.png"), std::string::npos) << text;
    EXPECT_EQ(text.find("S01.jpg"), std::string::npos) << text;
    EXPECT_EQ(text.find("no problems found"), std::string::npos) << text;
}

}  // namespace
