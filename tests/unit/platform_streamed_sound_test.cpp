// Long sounds stream: each pass gives exactly the mixer's converted length,
// a looping one starts again with the same samples, and the window's device
// plays, stops and tells them apart from plain chunks on SDL's silent driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Timers.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlHeadlessAudio.h"
#include "platform/sdl/StreamedSound.h"
#include "support/Fixture.h"

namespace {

// Mono 16-bit at `rate`, a ramp so passes can be told apart from silence.
void WriteWave16(const std::string& path, int ms, uint32_t rate)
{
    // The product is worked out in 32 bits, so at 22050 Hz `ms` must stay below about 194,000 or
    // it wraps. With 700 ms at 22050 Hz it gives 15435 samples and 30870 bytes.
    const uint32_t samples = rate * static_cast<uint32_t>(ms) / 1000, bytes = samples * 2;
    std::string b;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xff); };
    auto u16 = [&](uint16_t v) { b += char(v & 0xff); b += char(v >> 8); };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data chunk's header make 36, plus the samples.
    b += "RIFF"; u32(36 + bytes); b += "WAVE";
    b += "fmt "; u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    b += "data"; u32(bytes);
    // 37 and 4000 share no factor, so the ramp takes 4000 samples to repeat, with values from 0 to
    // 3999.
    for (uint32_t i = 0; i < samples; ++i)
        u16(uint16_t((i * 37) % 4000));
    fixture::WriteFile(path, b);
}

// What the mixer converts: SDL_LoadWAV's samples and format.
void ExpectTheSamplesSdlReads(const std::string& path, const SourcePcm& pcm)
{
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_NE(SDL_LoadWAV(path.c_str(), &spec, &samples, &bytes), nullptr);
    // The 16 spare bytes ask for more than the file holds, so the count returned shows that Read
    // stops at the end of the samples.
    std::vector<Uint8> read(bytes + 16);
    EXPECT_EQ(pcm.Read(0, read.data(), Uint32(read.size())), bytes);
    EXPECT_TRUE(std::equal(samples, samples + bytes, read.begin()));
    EXPECT_EQ(pcm.spec.format, spec.format);
    EXPECT_EQ(pcm.spec.channels, spec.channels);
    EXPECT_EQ(pcm.spec.freq, spec.freq);
    SDL_FreeWAV(samples);
}

std::vector<Uint8> Take(StreamVoice& voice, size_t bytes)
{
    std::vector<Uint8> out(bytes);
    // In pieces of the sizes the mixer hands an effect.
    for (size_t at = 0; at < bytes;) {
        // Starting from 0 the sizes go 1000, 4096, 4096 and round again, since 1000 and 5096 are
        // not multiples of 3 but 9192 is. The last piece is whatever remains.
        const size_t piece = std::min<size_t>(bytes - at, at % 3 ? 4096 : 1000);
        voice.Fill(out.data() + at, int(piece));
        at += piece;
    }
    return out;
}

TEST(StreamedSound, APassGivesTheMixersLengthAndALoopRepeatsIt)
{
    fixture::TempDir dir;
    TimerQueue clock;
    SdlHeadlessAudio mixer(clock);  // the mixer open on SDL's silent driver
    ASSERT_TRUE(mixer.Available());
    MixFormat out;
    // The voices must produce the format the mixer really opened with, so it is asked for here,
    // after the mixer is known to be available.
    Mix_QuerySpec(&out.frequency, &out.format, &out.channels);
    for (const uint32_t rate : {22050u, 11025u, 8000u, 44100u}) {
        SCOPED_TRACE(rate);
        const std::string path = dir / ("w" + std::to_string(rate) + ".wav");
        WriteWave16(path, 700, rate);
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr);
        // The length comes from the mixer's own conversion and not from the milliseconds, because
        // converting can round. Only the number is needed, so the chunk is freed at once.
        const uint32_t pass = chunk->alen;
        Mix_FreeChunk(chunk);
        const auto pcm = ReadSourcePcm(path);
        ASSERT_NE(pcm, nullptr);
        ExpectTheSamplesSdlReads(path, *pcm);

        StreamVoice once(0, pcm, pass, false, out);
        ASSERT_TRUE(once.Ok());
        // Asking for exactly one pass is the edge case: all of it is given, yet the voice does not
        // count as finished until the next request finds nothing left.
        const std::vector<Uint8> first = Take(once, pass);
        EXPECT_EQ(once.Given(), pass);
        EXPECT_FALSE(once.Finished()) << "ends when asked past its pass";
        const std::vector<Uint8> after = Take(once, 8192);
        EXPECT_TRUE(once.Finished());
        EXPECT_EQ(once.Given(), pass) << "a sound played once gives one pass";
        EXPECT_EQ(after, std::vector<Uint8>(8192, 0)) << "then silence";
        // Without this, a voice giving only silence would pass the loop comparisons below.
        EXPECT_NE(first, std::vector<Uint8>(pass, 0));

        StreamVoice loop(0, pcm, pass, true, out);
        // The 100 bytes beyond two passes make the voice begin a third, so Given() is seen to
        // count on across passes and not to start over at each one.
        const std::vector<Uint8> two = Take(loop, size_t(pass) * 2 + 100);
        EXPECT_FALSE(loop.Finished());
        EXPECT_EQ(loop.Given(), uint64_t(pass) * 2 + 100);
        EXPECT_TRUE(std::equal(first.begin(), first.end(), two.begin())) << "the first pass as played once";
        EXPECT_TRUE(std::equal(first.begin(), first.end(), two.begin() + pass)) << "the second pass the same";
    }
    EXPECT_EQ(ReadSourcePcm(dir / "missing.wav"), nullptr);
    fixture::WriteWave(dir / "eight.wav", 300);  // 8-bit, as the pack's effects
    const auto eight = ReadSourcePcm(dir / "eight.wav");
    ASSERT_NE(eight, nullptr);
    ExpectTheSamplesSdlReads(dir / "eight.wav", *eight);

    // A file cut short while it plays: the rest of the pass is silence, of the same length.
    const std::string cut = dir / "cut.wav";
    WriteWave16(cut, 700, 22050);
    Mix_Chunk* chunk = Mix_LoadWAV(cut.c_str());
    ASSERT_NE(chunk, nullptr);
    const uint32_t pass = chunk->alen;
    Mix_FreeChunk(chunk);
    // The pass length and the source are both taken while the file is whole. The voice then meets
    // the shortened file, as samples are read from disk while it plays.
    const auto pcm = ReadSourcePcm(cut);
    ASSERT_NE(pcm, nullptr);
    // The header takes 44 bytes, so 956 bytes of samples stay: 478 of them, about 22 ms of the
    // 700.
    fixture::WriteFile(cut, fixture::ReadFile(cut).substr(0, 1000));
    StreamVoice voice(0, pcm, pass, false, out);
    const std::vector<Uint8> given = Take(voice, size_t(pass) + 4096);
    EXPECT_EQ(voice.Given(), pass);
    EXPECT_TRUE(voice.Finished());
    // Only the second half is checked, which starts at 350 ms, far beyond the 22 ms still in the
    // file, so the exact point where the sound gives way to silence does not matter.
    EXPECT_TRUE(std::all_of(given.begin() + pass / 2, given.end(), [](Uint8 b) { return b == 0; }));
}

// SDL's silent driver for the window's device, for this test only.
struct SilentDriver {
    // SDL reads the variable when audio is opened, so this object has to be declared before the
    // device; being declared first, it is also destroyed after it.
    SilentDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~SilentDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(StreamedSound, TheWindowsDeviceStreamsLongSoundsAndPlaysStopsAndPausesThem)
{
    fixture::TempDir dir;
    const std::vector<std::string> files{dir / "short.wav", dir / "long.wav", dir / "broken.wav"};
    WriteWave16(files[0], 500, 22050);
    // One second above the threshold makes this file stream, while the 500 ms one stays a plain
    // chunk.
    WriteWave16(files[1], (SdlAudioDevice::kStreamAboveSeconds + 1) * 1000, 22050);
    fixture::WriteFile(files[2], "RIFF\x10\0\0\0WAVEjunkjunk");
    const std::string kept = dir / "sounds.cache";
    SilentDriver silent;
    // The device is built anew in each round. The first finds no kept outcomes and writes them;
    // the second starts with them and must give the same handles and the same choice of streaming.
    for (const char* start : {"first", "later"}) {
        SCOPED_TRACE(start);
        SdlAudioDevice audio;
        ASSERT_TRUE(audio.Available());
        audio.KeepOutcomesIn(kept);
        audio.Prefetch(files);
        const int shortOne = audio.Load(files[0]), longOne = audio.Load(files[1]);
        // A file that fails to load gets -1. This is also the last announced file, and the kept
        // file is expected only after it has been asked for.
        EXPECT_EQ(audio.Load(files[2]), -1);
        ASSERT_EQ(shortOne, 0);
        ASSERT_EQ(longOne, 1);
        EXPECT_EQ(fixture::Exists(kept), true) << "kept once every announced file was loaded";
        EXPECT_FALSE(audio.Streams(shortOne));
        EXPECT_TRUE(audio.Streams(longOne));

        ASSERT_TRUE(audio.Play(longOne, true));
        ASSERT_TRUE(audio.Play(longOne, false));  // a second copy at once
        ASSERT_TRUE(audio.Play(shortOne, true));
        EXPECT_TRUE(audio.IsPlaying(longOne));
        EXPECT_TRUE(audio.IsPlaying(shortOne));
        audio.PauseAll(true);
        audio.SetMixVolumes(50, 20);
        EXPECT_TRUE(audio.IsPlaying(longOne)) << "paused is not stopped";
        audio.PauseAll(false);
        // Stop takes the sound's handle, not a channel, so it has to end both the looping and the
        // single copy while leaving the short sound alone.
        audio.Stop(longOne);
        EXPECT_FALSE(audio.IsPlaying(longOne)) << "every copy stops";
        EXPECT_TRUE(audio.IsPlaying(shortOne));
        // Started again so that StopAll has a streamed sound and a plain chunk to end together.
        ASSERT_TRUE(audio.Play(longOne, true));
        audio.StopAll();
        EXPECT_FALSE(audio.IsPlaying(longOne));
        EXPECT_FALSE(audio.IsPlaying(shortOne));
        audio.Free(longOne);
        EXPECT_FALSE(audio.Play(longOne, true));
    }
}

TEST(StreamedSound, ASoundPlayedOnceEndsWhenItsVoiceHasGivenItsPass)
{
    fixture::TempDir dir;
    const std::string longWave = dir / "long.wav";
    WriteWave16(longWave, (SdlAudioDevice::kStreamAboveSeconds + 1) * 1000, 22050);
    SilentDriver silent;
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.Available());
    const int sound = audio.Load(longWave);
    ASSERT_TRUE(audio.Streams(sound));
    ASSERT_TRUE(audio.Play(sound, false));
    // Found by its channel, then given its whole pass by hand while paused,
    // so nothing here waits on the driver's clock.
    audio.PauseAll(true);
    const StreamVoice* voice = nullptr;
    int channel = 0;
    // The step runs before the condition is tested again, so `channel` ends one past the voice's
    // own: a voice on channel 0 leaves it at 1.
    for (; channel < SdlAudioDevice::kChannels && !voice; ++channel)
        voice = audio.VoiceOn(channel);
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(audio.IsPlaying(sound));
    std::vector<Uint8> sink(1 << 16);
    // The guard turns a voice that never finishes into a failed check below instead of an endless
    // loop. It allows 10000 fills of 65536 bytes, about 655 MB, far more than the pass needs.
    for (int guard = 0; !voice->Finished() && guard < 10000; ++guard)
        const_cast<StreamVoice*>(voice)->Fill(sink.data(), int(sink.size()));
    EXPECT_TRUE(voice->Finished());
    // Nothing has called Stop and the device is still paused, so the sound counts as ended purely
    // because its voice has finished.
    EXPECT_FALSE(audio.IsPlaying(sound));
    ASSERT_TRUE(audio.Play(sound, false)) << "and its channel is free again";
    audio.PauseAll(false);
}

}  // namespace
