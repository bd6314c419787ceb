// Endless waves after the campaign: opened by winning it, played from the
// collection panel's button, each wave cleared counted and kept, the run
// over when an enemy gets through, the same waves on every replay.
#include <gtest/gtest.h>

#include <string>

#include "flow/Endless.h"
#include "scenario/modes_game.h"

namespace {

using modes::CentreOf;
using modes::Game;

// Runs the game five ticks at a time until the wave counter reaches the one asked for. It also
// stops when the run ends or after 2000 rounds, without telling which, so callers check the wave
// or the running flag afterwards.
void WaitForWave(Game& g, int wave)
{
    for (int i = 0; i < 2000 && g.Dialog().m_state.m_endless.wave < wave && g.Dialog().m_state.m_endless.running; ++i)
        g.Ticks(5);
}

// One pass makes up this campaign, so a single win ends it. The saved key is empty before that
// win, 0 after it, then the number of waves cleared.
TEST(Endless, WinningTheCampaignOpensItAndTheWavesRise)
{
    Game g;
    modes::ModePictures(g);
    CKivDlg& dlg = g.Open(modes::Campaign("endless=1\n", 1));
    EXPECT_FALSE(dlg.m_state.m_endless.unlocked);
    EXPECT_FALSE(dlg.m_state.m_endless.shown) << "not before the campaign is won";
    EXPECT_EQ(modes::Progress(g, "endlessbest"), "");

    // A fatal failure inside the helper ends just the helper; the macro makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(modes::WinPass(g));  // the last pass: the finale, then the panel
    EXPECT_TRUE(dlg.m_state.m_endless.unlocked);
    EXPECT_TRUE(dlg.m_state.m_endless.shown) << "offered after the last pass";
    EXPECT_GT(g.Image(dlg.m_state.m_endless.buttonObject), 0);
    EXPECT_EQ(modes::Progress(g, "endlessbest"), "0");

    ASSERT_NO_FATAL_FAILURE(modes::ChooseCard(g));
    const int32_t money = dlg.m_state.m_nMoney;
    g.Press(CentreOf(dlg.m_state.m_endless.button));
    ASSERT_TRUE(dlg.m_state.m_endless.running);
    EXPECT_TRUE(dlg.m_state.m_bPlaying);
    EXPECT_FALSE(dlg.m_state.m_collectionPanel.shown);
    EXPECT_EQ(dlg.m_state.m_curPass.spawns.size(), 5u) << "three and two a wave";
    for (const SpawnEntry& e : dlg.m_state.m_curPass.spawns) {
        EXPECT_EQ(e.kind, 201) << "the pack's only enemy";
        EXPECT_EQ(e.row, 3);
        EXPECT_EQ(e.column, 10);
    }
    WaitForWave(g, 4);
    ASSERT_EQ(dlg.m_state.m_endless.wave, 4);
    EXPECT_EQ(dlg.m_state.m_curPass.spawns.size(), 11u);
    EXPECT_EQ(dlg.m_state.m_endless.best, 3);
    EXPECT_EQ(modes::Progress(g, "endlessbest"), "3");
    EXPECT_EQ(dlg.m_state.m_nMoney, money + 120 + 140 + 160) << "each wave cleared pays";
    EXPECT_EQ(dlg.m_state.m_nPassNum, 1) << "the campaign's pass stays where it was";
    EXPECT_NE(g.Session().State().find("\"endless\": {\"unlocked\": true, \"shown\": false, \"running\": true, "
                                       "\"wave\": 4, \"best\": 3, \"button\": {\"x\": 4.4000001, "),
              std::string::npos);
}

// The strength rises by count, pace and, late on, hit points.
TEST(Endless, LaterWavesAreLargerFasterAndTougher)
{
    Game g;
    g.Pictures({3, 201});
    CKivDlg& dlg = g.Open(modes::Campaign("endless=1\n", 3));
    // Waves are built straight from the opened game's state, with no tick run: 3 + 2 * 1 = 5
    // entries against 3 + 2 * 10 = 23.
    const PassRecord first = BuildEndlessWave(dlg.m_state, 1);
    const PassRecord tenth = BuildEndlessWave(dlg.m_state, 10);
    EXPECT_EQ(first.spawns.size(), 5u);
    EXPECT_EQ(tenth.spawns.size(), 23u);
    // The last entry's delay is left out, so five entries give the mean of four delays. A wave of
    // one entry would divide by zero.
    auto meanGap = [](const PassRecord& p) {
        double sum = 0;
        for (size_t i = 0; i + 1 < p.spawns.size(); ++i)
            sum += p.spawns[i].delay;
        return sum / static_cast<double>(p.spawns.size() - 1);
    };
    EXPECT_LT(meanGap(tenth), meanGap(first));
    // The cases fit a tenth more for each wave after the fifth: 40 becomes 44 in wave 6 and 80 in
    // wave 15. For 100 in wave 10 that would be 150, but 127 is the most an int8_t holds. A value
    // of -1 stays as it is.
    const struct Case {
        int hp, wave, expected;
    } cases[] = {{40, 1, 40}, {40, 5, 40}, {40, 6, 44}, {40, 15, 80}, {100, 10, 127}, {-1, 20, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(EndlessHitPoints(static_cast<int8_t>(c.hp), c.wave), c.expected) << c.hp << " in wave " << c.wave;
}

// A progress file that has the key (the campaign was won) plays the waves of
// a walker until one gets through: the run ends, the panel comes back with
// the campaign's pass, and the best is kept.
TEST(Endless, AnEnemyThatGetsThroughEndsTheRun)
{
    Game g;
    modes::ModePictures(g);
    g.Pictures({202});
    const std::string walker = "[c202]\nfriend=-1\nmovetype=1\nvector=-1_0_0\nantibeat=40\ntimeunit=0\nspeed=0.5\n"
                               "destroy=1_50\nnormal=1_50\n";
    std::string ini = modes::Campaign("endless=1\n", 1);
    // Swaps the pass's enemy for the walker; 13 is the length of the text replaced, and replace
    // throws if the text is not found.
    ini.replace(ini.find("g1=201_5_3_10"), 13, "g1=202_5_3_10");
    ini = walker + ini;
    std::string progress = ini + "endlessbest=7\n";
    // Has to be on disk before the game opens, since the unlocking and the best of 7 come from it.
    fixture::WriteFile(g.folder.dataDir() + "/test.ini", progress);
    CKivDlg& dlg = g.Open(ini);
    ASSERT_TRUE(dlg.m_state.m_endless.shown);
    EXPECT_EQ(dlg.m_state.m_endless.best, 7);
    ASSERT_NO_FATAL_FAILURE(modes::ChooseCard(g));
    g.Press(CentreOf(dlg.m_state.m_endless.button));
    ASSERT_TRUE(dlg.m_state.m_endless.running);
    // One tick at a time, so the checks below see the state as the loss begins, before the panel
    // is back.
    for (int i = 0; i < 400 && !dlg.m_state.m_bLossRunning; ++i)
        g.Ticks(1);
    ASSERT_TRUE(dlg.m_state.m_bLossRunning);
    EXPECT_FALSE(dlg.m_state.m_endless.running);
    for (int i = 0; i < 100 && !dlg.m_state.m_collectionPanel.shown; ++i)
        g.Ticks(5);
    EXPECT_TRUE(dlg.m_state.m_collectionPanel.shown);
    EXPECT_EQ(dlg.m_state.m_curPass, dlg.m_state.m_passes[0]) << "back to the campaign's pass";
    EXPECT_TRUE(dlg.m_state.m_endless.shown) << "offered again";
    EXPECT_EQ(modes::Progress(g, "endlessbest"), "7") << "a shorter run keeps the best";
}

TEST(Endless, AReplayDrawsTheSameWaves)
{
    auto play = [] {
        Game g;
        modes::ModePictures(g);
        std::string ini = modes::Campaign("endless=1\n", 2);
        // The key in the progress file stands for a won campaign, so the button is there without
        // playing a pass.
        fixture::WriteFile(g.folder.dataDir() + "/test.ini", ini + "endlessbest=0\n");
        CKivDlg& dlg = g.Open(ini);
        modes::ChooseCard(g);
        g.Press(CentreOf(dlg.m_state.m_endless.button));
        WaitForWave(g, 3);
        // Two runs that both stalled could also leave equal traces, so the wave is checked. An
        // ASSERT would not compile in a lambda that returns a value.
        EXPECT_EQ(dlg.m_state.m_endless.wave, 3);
        return g.run->TraceLines();
    };
    EXPECT_EQ(play(), play());
}

// An old progress file without the key: the campaign has not been won, so
// there is no button; closing during a run saves no wave to resume.
TEST(Endless, AnOldProgressFileHasNoButtonAndARunIsNotResumed)
{
    Game g;
    modes::ModePictures(g);
    std::string ini = modes::Campaign("endless=1\n", 2);
    fixture::WriteFile(g.folder.dataDir() + "/test.ini", ini);
    CKivDlg& dlg = g.Open(ini);
    EXPECT_FALSE(dlg.m_state.m_endless.unlocked);
    EXPECT_FALSE(dlg.m_state.m_endless.shown);
    EXPECT_NE(g.Session().State().find("\"endless\": {\"unlocked\": false, \"shown\": false, \"running\": false, "
                                       "\"wave\": 0, \"best\": 0, "),
              std::string::npos);
    // The session is closed and destroyed before the file is replaced, so it cannot write over the
    // new text. This also ends the life of dlg, hence a new name for each session.
    g.Session().Close();
    g.run.reset();

    fixture::WriteFile(g.folder.dataDir() + "/test.ini", ini + "endlessbest=0\n");
    CKivDlg& again = g.Open(ini);
    modes::ChooseCard(g);
    g.Press(CentreOf(again.m_state.m_endless.button));
    // Reaching wave 2 means wave 1 was cleared, which is the best of 1 found at the end.
    WaitForWave(g, 2);
    ASSERT_TRUE(again.m_state.m_endless.running);
    g.Session().Close();
    EXPECT_EQ(modes::Progress(g, "scrproc"), "0");
    g.run.reset();
    // The text passed here has no endlessbest; the key comes from the progress the second session
    // saved.
    CKivDlg& third = g.Open(ini);
    EXPECT_TRUE(third.m_state.m_collectionPanel.shown) << "the run is over; the panel is up";
    EXPECT_FALSE(third.m_state.m_bPlaying);
    EXPECT_EQ(third.m_state.m_curPass, third.m_state.m_passes[0]);
    EXPECT_EQ(modes::Progress(g, "endlessbest"), "1");
}

}  // namespace
