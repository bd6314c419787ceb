// The result sequences as scripted play: a won pass with its banner, reward,
// next pass and save; the last pass won running the finale; a lost pass
// running the failure pictures; closing mid-way through the banner; and the
// random draws across them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/CKivDlg.h"
#include "field/Panels.h"
#include "flow/SpawnSchedule.h"
#include "platform/IniFile.h"
#include "support/Fixture.h"

namespace {

using Line = fixture::Run::Call;

std::vector<Line> Calls(const fixture::Run& run, const std::string& op)
{
    return run.Calls(op);
}

// Two passes: the first rewards kind 101, the second kind 7; neither sends an
// enemy, so a started pass is won on its first tick.
void WriteWorld(const fixture::GameFolder& folder, int passnum, int money, const std::string& pass1 = "")
{
    folder.Write("test.ini", "[c101]\nfriend=-1\nantibeat=50\n"
                             "[c5]\nfriend=1\n"
                             "[pass1]\n" + pass1 + "enco=101\n"
                             "[pass2]\nenco=7\n"
                             "[setting]\ngetanimal=_5\nscrproc=5\npassnum=" + std::to_string(passnum) +
                                 "\nmoney=" + std::to_string(money) + "\n");
    for (const char* pic : {"d_50000_50006.png", "b_60000_60001.png", "b_60000_60002.png", "c_5_0.png",
                            "c_101_0.png", "p_50000_50001.png", "p_50000_50004.png"})
        folder.Picture(std::string("gameresource/gameimgs/") + pic);
    folder.Picture("gameresource/proc/bk1.jpg");
    for (int k = 6; k <= 10; ++k)
        folder.Wave("gameresource/sound/s_20000_" + std::to_string(k) + ".wav", 60000);
}

std::string Setting(CKivDlg& dlg, const std::string& key)
{
    return dlg.platform().ini->GetString(dlg.m_state.m_strIniPath, "setting", key, "(none)");
}

// The loading step has run at 10,600 ms. The pool holds one slot freed
// earlier in the pass (so the save has objects to write), and the player has
// started the pass from the collection panel.
CKivDlg& StartPassAfterLoading(fixture::Run& run)
{
    run.session->Wait(10600);
    CKivDlg& dlg = run.session->Dialog();
    ObjectRecord freed;
    freed.isFree = 1;
    dlg.m_state.m_objects.push_back(freed);
    HidePanel(dlg, dlg.m_state.m_collectionPanel, false);
    dlg.m_state.m_bPlaying = true;
    return dlg;
}

bool DrewExactly(const CKivDlg& dlg, unsigned long long draws)
{
    std::mt19937 reference(5489u);
    reference.discard(draws);
    return dlg.m_state.m_rng == reference;
}

TEST(FlowPassEnd, AWonPassRunsItsStepsOnTimeAndSavesTheNextPass)
{
    fixture::GameFolder folder;
    WriteWorld(folder, 1, 500);
    fixture::Run run(folder);
    CKivDlg& dlg = StartPassAfterLoading(run);
    ASSERT_FALSE(dlg.m_state.m_collectionPanel.slots.empty()) << "the pass set-up builds the collection panel";

    run.session->Wait(50);   // 10,650: the schedule finds the pass won
    EXPECT_EQ(dlg.m_state.m_nSeqStep, 1);
    run.session->Wait(50);   // 10,700: step 1
    EXPECT_EQ(dlg.m_state.m_nSeqStep, 2);
    EXPECT_EQ(dlg.m_state.m_nPassNum, 2);
    EXPECT_EQ(dlg.m_state.m_nMoney, 1000);
    EXPECT_TRUE(dlg.m_state.m_bPlaying);  // cleared only by step 16

    run.session->Wait(2999);  // 13,699: the reward is not yet recorded
    EXPECT_EQ(Setting(dlg, "getanimal"), "_5");
    run.session->Wait(1);     // 13,700: step 11
    EXPECT_EQ(Setting(dlg, "getanimal"), "_5_101");
    EXPECT_EQ(dlg.m_state.m_nSeqStep, 12);

    run.session->Wait(4899);  // 18,599: step 16 still to come
    EXPECT_EQ(dlg.m_state.m_nSeqStep, 16);
    EXPECT_EQ(Setting(dlg, "passnum"), "1");
    run.session->Wait(1);     // 18,600: step 16
    EXPECT_EQ(dlg.m_state.m_nSeqStep, 0);
    EXPECT_FALSE(dlg.m_state.m_bPlaying);
    EXPECT_EQ(Setting(dlg, "passnum"), "2");
    EXPECT_EQ(Setting(dlg, "money"), "1000");
    EXPECT_EQ(Setting(dlg, "scrproc"), "0");
    EXPECT_TRUE(dlg.m_state.m_collectionPanel.shown);
    EXPECT_EQ(dlg.m_state.m_curPass.enco, 7);
    run.session->Wait(400);   // play again from 18,650 on

    // The banner shows frame pictures 0..8 300 ms apart, then 9, 10 and
    // m_nPassNum + 9 = 11.
    std::vector<Line> expected;
    for (int f = 0; f <= 8; ++f)
        expected.push_back({11000 + 300 * f, std::to_string(f)});
    expected.push_back({16000, "9"});
    expected.push_back({16300, "10"});
    expected.push_back({16600, "11"});
    const std::vector<Line> frames = Calls(run, "SetFrameImage");
    ASSERT_EQ(frames.size(), expected.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].t, expected[i].t) << i;
        EXPECT_EQ(frames[i].args.substr(frames[i].args.find(", ") + 2), expected[i].args) << i;
    }
    bool moved = false;
    for (const Line& l : Calls(run, "SetObjectRect"))
        if (l.t == 13700 && l.args == std::to_string(dlg.m_state.m_nBannerObj) + ", 2, 1.5, 3, 4, 3.5, 3")
            moved = true;
    EXPECT_TRUE(moved) << "the banner moves to show the reward at 13,700";

    // Timer 7 in the sequence: 300 ms, 2000 after steps 11 and 15, 50 after 16.
    std::vector<Line> delays;
    for (const Line& l : Calls(run, "SetTimer"))
        if (l.t >= 10700 && l.t <= 18600)
            delays.push_back(l);
    ASSERT_EQ(delays.size(), 16u);
    for (size_t i = 0; i < delays.size(); ++i) {
        const int step = static_cast<int>(i) + 1;
        const char* delay = step == 11 || step == 15 ? "7, 2000" : step == 16 ? "7, 50" : "7, 300";
        EXPECT_EQ(delays[i].args, delay) << "after step " << step;
    }

    // Two draws in every play tick (50 .. 10,650 and 18,650 .. 19,000), none
    // in the sequence.
    EXPECT_TRUE(DrewExactly(dlg, 2 * (213 + 8)));
}

TEST(FlowPassEnd, ClosingDuringTheBannerKeepsTheReward)
{
    fixture::GameFolder folder;
    WriteWorld(folder, 1, 500);
    fixture::Run run(folder);
    CKivDlg& dlg = StartPassAfterLoading(run);
    run.session->Wait(1000);  // step 1 ran at 10,700; the reward comes at 13,700
    ASSERT_EQ(dlg.m_state.m_nPassNum, 2);
    ASSERT_EQ(Setting(dlg, "getanimal"), "_5");
    const std::string ini = dlg.m_state.m_strIniPath;
    IniService* service = dlg.platform().ini;
    run.session->Close();
    EXPECT_EQ(service->GetString(ini, "setting", "passnum"), "2");
    EXPECT_EQ(service->GetString(ini, "setting", "getanimal"), "_5_101");
}

TEST(FlowFinale, TheLastPassWonRunsTheFinaleAndReturnsToPassOne)
{
    fixture::GameFolder folder;
    WriteWorld(folder, 2, 300);
    fixture::Run run(folder);
    CKivDlg& dlg = StartPassAfterLoading(run);
    run.session->Wait(100);   // won at 10,650, step 1 at 10,700
    EXPECT_EQ(Setting(dlg, "scrproc"), "0");
    EXPECT_TRUE(dlg.m_state.m_bFinaleRunning);
    EXPECT_EQ(dlg.m_state.m_nSeqStep, 1);
    EXPECT_FALSE(run.session->Timers().IsRunning(7));
    EXPECT_EQ(dlg.m_state.m_nMoney, 300);

    run.session->Wait(899);   // 11,599: the eighth picture is on screen
    EXPECT_EQ(dlg.m_state.m_nFinaleFrame, 9);
    run.session->Wait(1);     // 11,600: the ninth tick
    EXPECT_EQ(dlg.m_state.m_nPassNum, 1);
    EXPECT_EQ(dlg.m_state.m_nMoney, 1300);
    EXPECT_EQ(dlg.m_state.m_nSeqStep, 0);
    EXPECT_FALSE(dlg.m_state.m_bFinaleRunning);
    EXPECT_TRUE(dlg.m_state.m_collectionPanel.shown);
    EXPECT_EQ(dlg.m_state.m_curPass.enco, 101);
    EXPECT_EQ(Setting(dlg, "passnum"), "2");  // reaches the file at the next save

    std::vector<Line> pictures;
    for (const Line& l : Calls(run, "SetBackgroundImage"))
        if (l.t > 10600)
            pictures.push_back(l);
    ASSERT_EQ(pictures.size(), 9u);
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(pictures[c - 1].t, 10700 + 100 * c);
        EXPECT_EQ(pictures[c - 1].args, "\".\\\\gameresource\\\\proc\\\\success\\\\t0" + std::to_string(c) + ".jpg\"");
    }
    EXPECT_EQ(pictures[8].args, "\".\\\\gameresource\\\\proc\\\\bk1.jpg\"");

    std::vector<std::string> music;
    for (const Line& l : Calls(run, "PlaySoundEntry"))
        if (l.t > 10600)
            music.push_back(std::to_string(l.t) + ": " + l.args);
    EXPECT_EQ(music, (std::vector<std::string>{"10800: 20000, 10, true", "11200: 20000, 9, true"}));

    run.session->Wait(50);    // play again at 11,650
    EXPECT_TRUE(DrewExactly(dlg, 2 * (213 + 1)));
}

TEST(FlowFailure, ALostPassShowsTheFailurePicturesAndOffersThePassAgain)
{
    struct Case {
        int32_t money, after;
    } cases[] = {{50, 200}, {99, 200}, {100, 100}, {150, 150}};
    for (const Case& c : cases) {
        fixture::GameFolder folder;
        WriteWorld(folder, 1, c.money, "g1=101_0_1_9\ng2=101_3_2_9\n");
        fixture::Run run(folder);
        CKivDlg& dlg = StartPassAfterLoading(run);
        dlg.m_state.m_curPass.spawns.pop_back();  // one enemy is on its way
        OnPassLost(dlg, -1);              // ... and has walked past the left edge

        run.session->Wait(2499);          // 13,099: picture 5 stays 2000 ms
        EXPECT_EQ(dlg.m_state.m_nLossFrame, 6);
        EXPECT_TRUE(dlg.m_state.m_bLossRunning);
        run.session->Wait(1);             // 13,100: back to play
        EXPECT_FALSE(dlg.m_state.m_bLossRunning);
        EXPECT_EQ(dlg.m_state.m_nLossFrame, 1);
        EXPECT_EQ(dlg.m_state.m_nMoney, c.after) << c.money;
        EXPECT_EQ(dlg.m_state.m_nPassNum, 1);
        EXPECT_EQ(dlg.m_state.m_curPass.spawns.size(), 2u);  // the whole pass again
        EXPECT_FALSE(dlg.m_state.m_bPlaying);
        EXPECT_TRUE(dlg.m_state.m_collectionPanel.shown);

        std::vector<Line> pictures;
        for (const Line& l : Calls(run, "SetBackgroundImage"))
            if (l.t > 10600)
                pictures.push_back(l);
        ASSERT_EQ(pictures.size(), 6u);
        for (int f = 1; f <= 5; ++f) {
            EXPECT_EQ(pictures[f - 1].t, 10600 + 100 * f);
            EXPECT_EQ(pictures[f - 1].args, "\".\\\\gameresource\\\\proc\\\\fail\\\\g0" + std::to_string(f) + ".jpg\"");
        }
        EXPECT_EQ(pictures[5].t, 13100);

        run.session->Wait(200);           // play ticks at 13,150 .. 13,300
        EXPECT_TRUE(DrewExactly(dlg, 2 * (212 + 4)));
    }
}

}  // namespace
