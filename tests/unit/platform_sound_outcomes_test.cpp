// Sound outcomes kept between starts: a damaged or foreign file is never
// taken, and a start that takes them loads, fails and keeps time exactly as
// one that loads every file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/SoundOutcomes.h"
#include "platform/Timers.h"
#include "platform/sdl/SdlHeadlessAudio.h"
#include "support/Fixture.h"

namespace {

// A wave file of `ms` at `rate`, mono 16-bit: the loops' own format.
void WriteWave16(const std::string& path, int ms, uint32_t rate = 22050)
{
    const uint32_t samples = rate * static_cast<uint32_t>(ms) / 1000, bytes = samples * 2;
    std::string b;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xff); };
    auto u16 = [&](uint16_t v) { b += char(v & 0xff); b += char(v >> 8); };
    b += "RIFF"; u32(36 + bytes); b += "WAVE";
    b += "fmt "; u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    b += "data"; u32(bytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(uint16_t((i * 37) % 2000));
    fixture::WriteFile(path, b);
}

SoundOutcomes::Entry EntryOf(const std::string& path, uint32_t bytes)
{
    SoundOutcomes::Entry e;
    e.identity = *PictureOutcomes::Identify(path);
    e.convertedBytes = bytes;
    e.asked = true;
    return e;
}

TEST(SoundOutcomes, OnlyAWholeFileOfTheSameDecoderIsTaken)
{
    fixture::TempDir dir;
    const std::string a = dir / "a.wav", b = dir / "b.wav";
    fixture::WriteWave(a, 100);
    fixture::WriteWave(b, 200);
    const std::map<std::string, SoundOutcomes::Entry> entries{{a, EntryOf(a, 17640)}, {b, EntryOf(b, 35280)}};
    const std::string whole = SoundOutcomes::Write("h 1", entries);
    const std::map<std::string, SoundOutcomes::Entry> read = SoundOutcomes::Read("h 1", whole);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.at(a).convertedBytes, 17640u);
    EXPECT_EQ(read.at(b).identity, entries.at(b).identity);

    std::string flipped = whole;
    flipped[whole.find("17640")] = '2';  // a digit of a length changed: the check no longer holds
    std::string extraLine = whole;
    extraLine.insert(whole.find("end "), "1 2 3 4 5 6 " + a + "x\n");
    static constexpr char kNoise[] = "\0\xff\x01tesmar\n\n end 0 0\n";
    const struct {
        const char* what;
        std::string text;
    } damaged[] = {
        {"empty", ""},
        {"another decoder", whole},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"no last newline", whole.substr(0, whole.size() - 1)},
        {"a digit changed", flipped},
        {"a line more than counted", extraLine},
        {"binary noise", std::string(kNoise, sizeof kNoise - 1)},
        {"a check alone", "end 0 cbf29ce484222325\n"},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        EXPECT_TRUE(SoundOutcomes::Read(std::string(d.what) == std::string("another decoder") ? "h 2" : "h 1", d.text)
                        .empty());
    }
    // A length the mixer cannot have given is refused even under a good check.
    std::map<std::string, SoundOutcomes::Entry> odd = entries;
    odd.at(a).convertedBytes = 0;
    EXPECT_TRUE(SoundOutcomes::Read("h 1", SoundOutcomes::Write("h 1", odd)).empty());
}

// What a start gives: each file's handle, and for each sound that loaded the
// first virtual ms at which, played once, it no longer plays.
struct Outcome {
    std::vector<int> handles;
    std::vector<int64_t> ends;
    bool operator==(const Outcome&) const = default;
};

Outcome Start(const std::vector<std::string>& files, const std::string& kept)
{
    TimerQueue clock;
    SdlHeadlessAudio audio(clock);
    EXPECT_TRUE(audio.Available());
    if (!kept.empty())
        audio.KeepOutcomesIn(kept);
    audio.Prefetch(files);
    Outcome o;
    for (const std::string& f : files)
        o.handles.push_back(audio.Load(f));
    for (int h : o.handles) {
        if (h < 0)
            continue;
        audio.Play(h, false);
        const int64_t start = clock.Now();
        while (audio.IsPlaying(h) && clock.Now() - start < 20000)
            clock.AdvanceClock(clock.Now() + 1);
        o.ends.push_back(clock.Now() - start);
        audio.StopAll();
    }
    return o;
}

TEST(SoundOutcomes, AStartThatTakesThemLoadsFailsAndKeepsTimeAsOneThatLoadsEveryFile)
{
    fixture::TempDir dir;
    const std::vector<std::string> files{dir / "s_20000_1.wav", dir / "broken.wav", dir / "s_20000_2.wav",
                                         dir / "missing.wav", dir / "loop.wav"};
    fixture::WriteWave(files[0], 130);
    fixture::WriteFile(files[1], "RIFF\x10\0\0\0WAVEjunkjunk");
    fixture::WriteWave(files[2], 257);
    WriteWave16(files[4], 1500);
    const Outcome plain = Start(files, "");
    EXPECT_EQ(plain.handles, (std::vector<int>{0, -1, 1, -1, 2}));
    EXPECT_EQ(plain.ends, (std::vector<int64_t>{130, 256, 1500})) << "the converted length, rounded down";

    const std::string kept = dir / "sounds.cache";
    EXPECT_EQ(Start(files, kept), plain) << "a first start";
    const std::string written = fixture::ReadFile(kept);
    EXPECT_NE(written.find("s_20000_2.wav"), std::string::npos);
    EXPECT_EQ(written.find("broken.wav"), std::string::npos) << "only files that loaded are kept";
    EXPECT_EQ(Start(files, kept), plain) << "a later start";

    // A file changed since: its new length, not the kept one.
    WriteWave16(files[4], 900);
    Outcome changed = plain;
    changed.ends[2] = 900;
    EXPECT_EQ(Start(files, kept), changed);
    EXPECT_EQ(Start(files, kept), changed) << "and kept anew";

    for (const std::string& damage : {written.substr(0, 40), std::string(300, '\xee'), std::string()}) {
        fixture::WriteFile(kept, damage);
        EXPECT_EQ(Start(files, kept), changed) << "a damaged file is ignored";
    }
}

TEST(SoundOutcomes, AKeptLengthIsTakenWithoutLoadingTheFile)
{
    // Kept by a start of this very mixer: the device must take the length
    // from the file, so a length no load would give shows it was not loaded.
    fixture::TempDir dir;
    const std::string wave = dir / "s_20000_1.wav", kept = dir / "sounds.cache";
    fixture::WriteWave(wave, 100);
    ASSERT_EQ(Start({wave}, kept).ends, (std::vector<int64_t>{100}));
    std::string text = fixture::ReadFile(kept);
    const std::string header = text.substr(0, text.find('\n'));
    ASSERT_EQ(SoundOutcomes::Read(header, text).size(), 1u);
    std::map<std::string, SoundOutcomes::Entry> entries = SoundOutcomes::Read(header, text);
    entries.begin()->second.asked = true;
    entries.begin()->second.convertedBytes = 44100 * 4 * 3;  // three seconds at the mixer's rate
    fixture::WriteFile(kept, SoundOutcomes::Write(header, entries));
    EXPECT_EQ(Start({wave}, kept).ends, (std::vector<int64_t>{3000}));
}

}  // namespace
