// A later start, which takes the sound outcomes the first one kept, plays
// exactly as the first: the same loads, failures, boxes and every call after.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/Fixture.h"

namespace {

std::vector<std::string> PlayedTrace(const fixture::GameFolder& game)
{
    fixture::Run run(game);
    run.session->Wait(11000);
    run.session->Close();
    return run.TraceLines();
}

TEST(SoundOutcomesKept, ALaterStartTracesWhatTheFirstDid)
{
    fixture::GameFolder game;
    game.Write("test.ini", "[setting]\npassnum=1\nscrproc=0\nmoney=50\n");
    game.Picture("gameresource\\proc\\bk1.jpg");
    game.Wave("gameresource/sound/s_20000_1.wav", 120);
    game.Wave("gameresource/sound/s_20000_4.wav", 2500);
    game.Wave("gameresource/sound/s_20000_11.wav", 900);
    game.Write("gameresource/sound/s_20000_13.wav", "RIFF\x10\0\0\0WAVEjunkjunk");
    const std::vector<std::string> first = PlayedTrace(game);
    const std::string kept = game.dataDir() + "/sounds.cache";
    ASSERT_TRUE(fixture::Exists(kept));
    const auto loads = [](const std::vector<std::string>& trace) {
        size_t n = 0;
        for (const std::string& line : trace)
            n += line.find("\"op\": \"LoadSound\"") != std::string::npos;
        return n;
    };
    ASSERT_EQ(loads(first), 4u);
    EXPECT_EQ(PlayedTrace(game), first) << "a later start";

    fixture::WriteFile(kept, fixture::ReadFile(kept).substr(0, 60));
    EXPECT_EQ(PlayedTrace(game), first) << "a damaged file of outcomes";

    // A file that now fails is reported as before, whatever was kept.
    game.Write("gameresource/sound/s_20000_11.wav", "not a sound any more");
    const std::vector<std::string> broken = PlayedTrace(game);
    EXPECT_EQ(loads(broken), 4u);
    EXPECT_NE(broken, first);
    std::remove(kept.c_str());
    EXPECT_EQ(PlayedTrace(game), broken) << "a changed file, as a start that kept nothing";
}

}  // namespace
