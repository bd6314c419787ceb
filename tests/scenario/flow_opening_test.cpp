// The opening as the player sees it: 48 pictures on timer 5 with four long
// ones, the music cues, the loading step, and a press that skips to 47.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CKivDlg.h"
#include "support/Fixture.h"

namespace {

using Line = fixture::Run::Call;

std::vector<Line> Calls(const fixture::Run& run, const std::string& op)
{
    return run.Calls(op);
}

// Builds the path as the recorded call arguments show it, with the surrounding quotes and each
// backslash doubled, so it compares equal to Line::args. The number has two digits: 7 gives
// S07.jpg.
std::string Picture(int n)
{
    char name[64];
    std::snprintf(name, sizeof name, "\".\\\\gameresource\\\\proc\\\\kc\\\\S%02d.jpg\"", n);
    return name;
}

const std::string kLoadingPanel = "\".\\\\gameresource\\\\gameimgs\\\\d_50000_50006.png\"";
const std::string kPlayBackground = "\".\\\\gameresource\\\\proc\\\\bk1.jpg\"";

// The step of 7 writes pictures 1, 8, 15, 22, 29, 36 and 43, so 10, 47 and 48, which the skip test
// expects, are among the absent ones.
void WriteOpeningFolder(const fixture::GameFolder& folder)
{
    // A few pictures only: a missing one is asked for all the same, on time.
    for (int n = 1; n <= 48; n += 7) {
        char name[32];
        std::snprintf(name, sizeof name, "gameresource/proc/kc/S%02d.jpg", n);
        folder.Picture(name);
    }
    folder.Picture("gameresource/gameimgs/d_50000_50006.png");
    folder.Picture("gameresource/proc/bk1.jpg");
    for (int k : {4, 5, 11})
        folder.Wave("gameresource/sound/s_20000_" + std::to_string(k) + ".wav", 60000);
    folder.Write("test.ini", "[setting]\nmoney=500\n");
}

TEST(FlowOpening, PicturesEvery200MsFourLongOnesThenLoadingAt10600)
{
    fixture::GameFolder folder;
    WriteOpeningFolder(folder);
    fixture::Run run(folder);
    // Runs 400 ms past the loading step, so a further picture on timer 5 would show up as an extra
    // call in the count below.
    run.session->Wait(11000);

    std::vector<Line> expected;
    int64_t t = 200;
    for (int n = 1; n <= 48; ++n) {
        expected.push_back({t, Picture(n)});
        // The longer wait follows the named picture, so it delays the next one: picture 6 comes at
        // 1200 and picture 7 at 1600. All 48 waits add up to 48 * 200 + 4 * 200 = 10400, which
        // from the start at 200 gives 10600 for the loading step.
        t += (n == 6 || n == 7 || n == 13 || n == 15) ? 400 : 200;
    }
    expected.push_back({10600, kPlayBackground});
    const std::vector<Line> shown = Calls(run, "SetBackgroundImage");
    // Must stop the test on a mismatch, because the loop indexes both lists by the same i.
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].t, expected[i].t) << "picture " << i + 1;
        EXPECT_EQ(shown[i].args, expected[i].args) << "picture " << i + 1;
    }

    const std::vector<Line> loads = Calls(run, "LoadImageFile");
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads[0].t, 10600);
    EXPECT_EQ(loads[0].args, kLoadingPanel);
    const std::vector<Line> text = Calls(run, "DrawTextOnImage");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text[0].t, 10600);
    EXPECT_NE(text[0].args.find("\"Loading...\", 255, 0, 0, 0, 40, \"Arial\", 28"), std::string::npos);

    // The music: 4 looping from picture 1, 5 from picture 27, 11 from 47 on.
    const std::vector<Line> plays = Calls(run, "PlaySoundEntry");
    ASSERT_GE(plays.size(), 4u);
    EXPECT_EQ(plays[0].t, 200);
    EXPECT_EQ(plays[0].args, "20000, 4, true");
    EXPECT_EQ(plays[1].args, "20000, 5, true");
    // The list counts from 0, so entry 26 is picture 27, due at 6200, and entry 46 below is
    // picture 47, due at 10200.
    EXPECT_EQ(plays[1].t, expected[26].t);
    EXPECT_EQ(plays[2].args, "20000, 11, true");
    EXPECT_EQ(plays[2].t, expected[46].t);
    EXPECT_EQ(plays[3].args, "20000, 11, true");
    EXPECT_EQ(plays[3].t, 10600);

    EXPECT_EQ(run.session->Dialog().m_state.m_nOpeningFrame, 49);
    EXPECT_FALSE(run.session->Timers().IsRunning(5));
}

TEST(FlowOpening, APressAtPictureTenJumpsTo47)
{
    fixture::GameFolder folder;
    WriteOpeningFolder(folder);
    fixture::Run run(folder);
    run.session->Wait(2400);  // picture 10 is on screen
    // The counter holds the next picture to show, one ahead of the screen.
    ASSERT_EQ(run.session->Dialog().m_state.m_nOpeningFrame, 11);
    run.session->Press(3, 3);
    EXPECT_EQ(run.session->Dialog().m_state.m_nOpeningFrame, 47);
    run.session->Wait(1000);

    const std::vector<Line> shown = Calls(run, "SetBackgroundImage");
    // Ten pictures before the press, then 47, 48 and the play background.
    ASSERT_EQ(shown.size(), 13u);
    EXPECT_EQ(shown[9].args, Picture(10));
    // The press leaves the timer's rhythm alone: picture 47 waits for the tick already due 200 ms
    // after picture 10.
    EXPECT_EQ(shown[10].t, 2600);
    EXPECT_EQ(shown[10].args, Picture(47));
    EXPECT_EQ(shown[11].t, 2800);
    EXPECT_EQ(shown[11].args, Picture(48));
    EXPECT_EQ(shown[12].t, 3000);
    EXPECT_EQ(shown[12].args, kPlayBackground);

    // The press restarts 11 at once, and picture 47 restarts it again.
    std::vector<std::string> at2400;
    for (const Line& l : Calls(run, "PlaySoundEntry"))
        if (l.t == 2400)
            at2400.push_back(l.args);
    EXPECT_EQ(at2400, std::vector<std::string>{"20000, 11, true"});

    // A press from 47 on changes nothing.
    run.session->Press(3, 3);
    // By now, at 3400, the opening has ended; a second jump would have set the counter back to 47.
    EXPECT_EQ(run.session->Dialog().m_state.m_nOpeningFrame, 49);
}

}  // namespace
