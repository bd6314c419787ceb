// Choosing a pass already reached: the arrows under the collection panel,
// the highest pass kept in the progress, a replayed pass paying again
// without giving its kind twice, and a pack or a progress file without the
// keys.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "main/HeadlessSession.h"
#include "scenario/modes_game.h"

namespace {

using modes::CentreOf;
using modes::Game;

TEST(PassSelect, TheArrowsComeOnceAPassIsWonAndStepThroughThePassesReached)
{
    Game g;
    modes::ModePictures(g);
    CKivDlg& dlg = g.Open(modes::Campaign("passselect=1\n"));
    EXPECT_FALSE(dlg.m_state.m_passSelect.shown) << "nothing won yet: nothing to choose";
    EXPECT_NE(g.Session().State().find("\"passSelect\": {\"shown\": false, \"current\": 1, \"max\": 1, "),
              std::string::npos);

    ASSERT_NO_FATAL_FAILURE(modes::WinPass(g));
    ASSERT_EQ(dlg.m_state.m_nPassNum, 2);
    EXPECT_TRUE(dlg.m_state.m_passSelect.shown);
    EXPECT_EQ(dlg.m_state.m_passSelect.maxPass, 2);
    EXPECT_EQ(modes::Progress(g, "maxpass"), "2") << "kept at once, not only at closing";
    EXPECT_GT(g.Image(dlg.m_state.m_passSelect.leftObject), 0);
    EXPECT_GT(g.Image(dlg.m_state.m_passSelect.rightObject), 0);
    EXPECT_TRUE(g.Traced("DrawTextOnImage", "[" + std::to_string(dlg.m_state.m_passSelect.labelImage) +
                                                ", \"2 / 2\", 90, 50, 20, 30, 24, \"Arial\", 38]"))
        << "the pass about to be played and the highest reached";

    // Back, back again (no pass 0), on, on again (no pass beyond the highest).
    const struct Step {
        const ButtonBox* arrow;
        int pass;
    } steps[] = {{&dlg.m_state.m_passSelect.left, 1}, {&dlg.m_state.m_passSelect.left, 1},
                 {&dlg.m_state.m_passSelect.right, 2}, {&dlg.m_state.m_passSelect.right, 2}};
    for (const Step& s : steps) {
        g.Press(CentreOf(*s.arrow));
        EXPECT_EQ(dlg.m_state.m_nPassNum, s.pass);
        EXPECT_EQ(dlg.m_state.m_curPass, dlg.m_state.m_passes[static_cast<size_t>(s.pass - 1)]) << "the chosen pass, whole";
    }
    EXPECT_TRUE(dlg.m_state.m_collectionPanel.shown) << "an arrow starts nothing";
    EXPECT_FALSE(dlg.m_state.m_bPlaying);
}

TEST(PassSelect, AWonPassReplayedPaysAgainButGivesItsKindOnce)
{
    Game g;
    modes::ModePictures(g);
    CKivDlg& dlg = g.Open(modes::Campaign("passselect=1\n"));
    ASSERT_NO_FATAL_FAILURE(modes::WinPass(g));
    ASSERT_NO_FATAL_FAILURE(modes::WinPass(g));
    ASSERT_EQ(dlg.m_state.m_nPassNum, 3);
    const std::string kinds = modes::Progress(g, "getanimal");
    EXPECT_EQ(kinds, "_3_8_12");

    g.Press(CentreOf(dlg.m_state.m_passSelect.left));
    g.Press(CentreOf(dlg.m_state.m_passSelect.left));
    ASSERT_EQ(dlg.m_state.m_nPassNum, 1);
    const int32_t before = dlg.m_state.m_nMoney;
    ASSERT_NO_FATAL_FAILURE(modes::WinPass(g));
    EXPECT_EQ(dlg.m_state.m_nMoney, before + 500) << "the pass's money again";
    EXPECT_EQ(modes::Progress(g, "getanimal"), kinds) << "kind 8 is not added twice";
    EXPECT_EQ(dlg.m_state.m_nPassNum, 2) << "play goes on from the replayed pass";
    EXPECT_EQ(dlg.m_state.m_passSelect.maxPass, 3) << "the highest reached stays";
    EXPECT_EQ(modes::Progress(g, "maxpass"), "3");
}

// A progress file from before the key: the pass it was at is the highest
// reached; a choice writes the key, so a later start still knows it.
TEST(PassSelect, AnOldProgressFileReadsItsPassAsTheHighest)
{
    Game g;
    modes::ModePictures(g);
    std::string old = modes::Campaign("passselect=1\n");
    old.replace(old.find("passnum=1"), 9, "passnum=3");
    fixture::WriteFile(g.folder.dataDir() + "/test.ini", old);
    CKivDlg& dlg = g.Open(modes::Campaign("passselect=1\n"));
    EXPECT_EQ(dlg.m_state.m_nPassNum, 3);
    EXPECT_EQ(dlg.m_state.m_passSelect.maxPass, 3);
    EXPECT_TRUE(dlg.m_state.m_passSelect.shown);
    EXPECT_EQ(modes::Progress(g, "maxpass"), "") << "nothing written before a choice";

    g.Press(CentreOf(dlg.m_state.m_passSelect.left));
    EXPECT_EQ(dlg.m_state.m_nPassNum, 2);
    EXPECT_EQ(modes::Progress(g, "maxpass"), "3");
    g.Session().Close();

    g.run.reset();
    CKivDlg& next = g.Open(modes::Campaign("passselect=1\n"));
    EXPECT_EQ(next.m_state.m_passSelect.maxPass, 3);
}

// A script finds the arrows in the state and clicks them with the runner's
// own commands.
TEST(PassSelect, AScriptClicksTheArrowsFromTheState)
{
    Game g;
    modes::ModePictures(g);
    std::string old = modes::Campaign("passselect=1\nmaxpass=3\n");
    old.replace(old.find("passnum=1"), 9, "passnum=3");
    fixture::WriteFile(g.folder.dataDir() + "/test.ini", old);
    g.Open(modes::Campaign("passselect=1\n"));
    const std::string state = g.Session().State();
    EXPECT_NE(state.find("\"passSelect\": {\"shown\": true, \"current\": 3, \"max\": 3, "
                         "\"left\": {\"x\": 0.100000001, \"y\": 0.0450000018, \"w\": 0.400000006, \"h\": 0.449999988}, "
                         "\"right\": {\"x\": 1.29999995, \"y\": 0.0450000018, \"w\": 0.400000006, \"h\": 0.449999988}}"),
              std::string::npos)
        << state;
    std::istringstream script("press 0.3 0.27\nrelease 0.3 0.27\npress 0.3 0.27\nstate\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunScript(g.Session(), script, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\"passSelect\": {\"shown\": true, \"current\": 1, \"max\": 3, "), std::string::npos);
}

// Without the key, or with it at 0, the game plays as it always did: no
// arrows, no progress key, no state key, the same trace.
TEST(PassSelect, APackWithoutTheKeyPlaysAsBefore)
{
    auto play = [](const std::string& line, bool on) {
        Game g;
        modes::ModePictures(g);
        CKivDlg& dlg = g.Open(modes::Campaign(line));
        modes::WinPass(g);
        EXPECT_EQ(dlg.m_state.m_nPassNum, 2);
        EXPECT_EQ(dlg.m_state.m_passSelect.shown, on) << line;
        EXPECT_EQ(modes::Progress(g, "maxpass"), on ? "2" : "") << line;
        EXPECT_EQ(g.Session().State().find("passSelect") != std::string::npos, on) << line;
        return g.run->TraceLines();
    };
    const auto without = play("", false);
    EXPECT_EQ(play("passselect=0\n", false), without);
    // Switched on, the run differs only from the first win on: until then
    // nothing of the arrows was made.
    const auto with = play("passselect=1\n", true);
    ASSERT_NE(with, without);
    size_t same = 0;
    while (same < with.size() && same < without.size() && with[same] == without[same])
        ++same;
    EXPECT_NE(with[same].find("AddImageObject"), std::string::npos) << "the first difference is an arrow made";
}

}  // namespace
