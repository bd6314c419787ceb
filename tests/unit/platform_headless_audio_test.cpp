/*
 * Plays sounds through the headless audio device against a timer queue's clock, so the test
 * decides how much time has passed. Three files that cannot be loaded must each give -1, and the
 * good wave a handle of zero or more, which the later calls use.
 */
#include <gtest/gtest.h>

#include "platform/Timers.h"
#include "platform/sdl/SdlHeadlessAudio.h"
#include "support/Fixture.h"

namespace {

TEST(PlatformHeadlessAudio, LoadsWhatTheMixerLoadsAndPlaysByTheVirtualClock)
{
    fixture::TempDir dir;
    fixture::WriteWave(dir / "short.wav", 200);
    fixture::WriteFile(dir / "broken.wav", "RIFF\x10\0\0\0WAVEjunkjunk");
    fixture::WriteFile(dir / "text.wav", "not a sound at all");

    TimerQueue clock;
    SdlHeadlessAudio audio(clock);
    ASSERT_TRUE(audio.Available());
    EXPECT_EQ(audio.Load(dir / "broken.wav"), -1);
    EXPECT_EQ(audio.Load(dir / "text.wav"), -1);
    EXPECT_EQ(audio.Load(dir / "missing.wav"), -1);
    const int sound = audio.Load(dir / "short.wav");
    ASSERT_GE(sound, 0);

    EXPECT_FALSE(audio.IsPlaying(sound));
    ASSERT_TRUE(audio.Play(sound, false));
    // The wave lasts 200 ms, so this step stops 10 ms short of its end.
    clock.AdvanceClock(190);
    EXPECT_TRUE(audio.IsPlaying(sound));
    clock.AdvanceClock(210);
    EXPECT_FALSE(audio.IsPlaying(sound)) << "a sound played once ends after its length";

    ASSERT_TRUE(audio.Play(sound, true));
    clock.AdvanceClock(5000);
    EXPECT_TRUE(audio.IsPlaying(sound)) << "a looping sound plays until stopped";
    audio.StopAll();
    EXPECT_FALSE(audio.IsPlaying(sound));
}

}  // namespace
