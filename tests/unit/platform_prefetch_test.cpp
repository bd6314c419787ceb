// Pictures and sounds announced ahead are loaded on other cores; what the game
// gets back, file by file and in its order, is what a plain load gives.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <vector>

#include "platform/Timers.h"
#include "platform/sdl/SdlHeadlessAudio.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "support/Fixture.h"

namespace {

struct Files {
    fixture::TempDir dir;
    std::vector<std::string> pictures, sounds;
    Files()
    {
        fixture::WritePicture(dir / "a.png", 5, 3, 0x10203040);
        fixture::WritePicture(dir / "b.jpg", 8, 8, 0xffffffff);
        fixture::WriteFile(dir / "broken.png", "\x89PNG\r\n\x1a\n but no more");
        fixture::WriteFile(dir / "text.jpg", "this is not a picture");
        fixture::WriteWave(dir / "short.wav", 200);
        fixture::WriteWave(dir / "long.wav", 900);
        fixture::WriteFile(dir / "broken.wav", "RIFF\x10\0\0\0WAVEjunkjunk");
        for (const char* p : {"a.png", "broken.png", "missing.png", "b.jpg", "text.jpg", "a.png"})
            pictures.push_back(dir / p);
        for (const char* s : {"short.wav", "broken.wav", "missing.wav", "long.wav"})
            sounds.push_back(dir / s);
    }
};

std::vector<uint32_t> Pixels(const Picture& p)
{
    if (!p.pixels)
        return {};
    return std::vector<uint32_t>(p.pixels.get(), p.pixels.get() + static_cast<size_t>(p.width) * p.height);
}

// The decoder learns whether each file loads and its size, and keeps no
// pixels: the window reads them from `source` when it shows the picture.
TEST(Prefetch, PicturesDecodedAheadAreThoseAPlainDecodeGives)
{
    Files f;
    SdlImageDecoder plain, ahead;
    ahead.Prefetch(f.pictures);
    for (const std::string& path : f.pictures) {
        auto a = plain.Decode(path), b = ahead.Decode(path);
        auto full = DecodePictureFile(path);
        ASSERT_EQ(a == nullptr, b == nullptr) << path;
        ASSERT_EQ(a == nullptr, full == nullptr) << path;
        if (!a)
            continue;
        EXPECT_EQ(a->width, b->width) << path;
        EXPECT_EQ(a->height, b->height) << path;
        EXPECT_EQ(b->width, full->width) << path;
        EXPECT_EQ(b->height, full->height) << path;
        EXPECT_EQ(b->source, path);
        EXPECT_EQ(a->pixels, nullptr) << path;
        EXPECT_EQ(b->pixels, nullptr) << path;
        EXPECT_EQ(Pixels(*DecodePictureFile(b->source)), Pixels(*full)) << path;
    }
    EXPECT_EQ(ahead.Decode(f.pictures[0]), ahead.Decode(f.pictures[5])) << "a file is decoded once";
}

TEST(Prefetch, PicturesArriveInTheirFinalLayout)
{
    Files f;
    auto png = DecodePictureFile(f.dir / "a.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 5);
    EXPECT_EQ(png->height, 3);
    // RGBA bytes in memory: red 0x10, green 0x20, blue 0x30, alpha 0x40.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(png->pixels.get());
    EXPECT_EQ(bytes[0], 0x10);
    EXPECT_EQ(bytes[1], 0x20);
    EXPECT_EQ(bytes[2], 0x30);
    EXPECT_EQ(bytes[3], 0x40);
    auto jpg = DecodePictureFile(f.dir / "b.jpg");
    ASSERT_TRUE(jpg);
    EXPECT_EQ(jpg->pixels.get()[63] >> 24, 0xffu) << "a JPEG is opaque";
    png->ReleasePixels();
    EXPECT_EQ(png->pixels, nullptr);
}

TEST(Prefetch, SoundsLoadedAheadFailAndSucceedAsAPlainLoad)
{
    Files f;
    TimerQueue clock;
    std::vector<int> plainHandles, aheadHandles;
    std::vector<bool> plainPlays, aheadPlays;
    for (bool prefetch : {false, true}) {
        SdlHeadlessAudio audio(clock);
        ASSERT_TRUE(audio.Available());
        if (prefetch)
            audio.Prefetch(f.sounds);
        auto& handles = prefetch ? aheadHandles : plainHandles;
        auto& plays = prefetch ? aheadPlays : plainPlays;
        for (const std::string& s : f.sounds)
            handles.push_back(audio.Load(s));
        // A second load of a file loads it again.
        handles.push_back(audio.Load(f.sounds[0]));
        for (int h : handles)
            if (h >= 0) {
                audio.Play(h, false);
                clock.AdvanceClock(clock.Now() + 500);
                plays.push_back(audio.IsPlaying(h));  // only the long one still plays
                audio.StopAll();
            }
    }
    EXPECT_EQ(plainHandles, aheadHandles);
    EXPECT_EQ(plainHandles, (std::vector<int>{0, -1, -1, 1, 2}));
    EXPECT_EQ(plainPlays, aheadPlays);
    EXPECT_EQ(plainPlays, (std::vector<bool>{false, true, false}));
}

}  // namespace
