// The closing order: the save (unless a lost pass is on screen), then the end
// of the main tick, then the sounds.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>

#include "app/CKivDlg.h"
#include "support/Fixture.h"

namespace {

struct ClosingGame : fixture::GameFolder {
    static constexpr const char* kIni = "[setting]\npassnum=1\nmoney=500\n";
    ClosingGame() { Write("test.ini", kIni); }
    std::string SavedIni() const { return fixture::ReadFile(dataDir() + "/test.ini"); }
};

// Progress worth saving: a pass in play with one object and one card in the bar.
void PutProgress(CKivDlg& dlg)
{
    ObjectRecord object;
    object.code = 2;
    dlg.m_state.m_objects.push_back(object);
    PanelSlot card;
    card.kind = 2;
    dlg.m_state.m_selectionBar.slots.push_back(card);
    dlg.m_state.m_nMoney = 1234;
    dlg.m_state.m_nPassNum = 3;
}

TEST(AppClosing, ClosingSavesTheProgressIntoTheDataFolderThenStopsTheMainTick)
{
    ClosingGame game;
    fixture::Run run(game);
    run.session->Wait(120);
    PutProgress(run.session->Dialog());
    run.session->Close();
    const std::string saved = game.SavedIni();
    EXPECT_NE(saved.find("money=1234"), std::string::npos) << saved;
    EXPECT_NE(saved.find("passnum=3"), std::string::npos) << saved;
    EXPECT_EQ(fixture::ReadFile(game.resources() + "/test.ini"), ClosingGame::kIni);  // the game's own copy

    const auto lines = run.TraceLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[lines.size() - 2].find(R"("op": "KillTimer", "args": [7])"), std::string::npos);
    EXPECT_NE(lines.back().find(R"("op": "StopAllSounds")"), std::string::npos);
    EXPECT_TRUE(run.session->Dialog().m_state.m_sounds.empty() || run.session->Dialog().m_state.m_sounds[0].sound < 0);
    EXPECT_EQ(run.session->Dialog().m_pMusic, nullptr);
}

TEST(AppClosing, ClosingDuringTheFailureSequenceKeepsTheProgressSavedBefore)
{
    ClosingGame game;
    fixture::Run run(game);
    CKivDlg& dlg = run.session->Dialog();
    PutProgress(dlg);
    dlg.m_state.m_bLossRunning = true;
    run.session->Close();
    EXPECT_EQ(game.SavedIni(), ClosingGame::kIni);
    EXPECT_FALSE(fixture::Exists(game.dataDir() + "/grect.dat"));
    EXPECT_EQ(run.TraceLines({"KillTimer"}).size(), 1u);
}

TEST(AppClosing, AClosingSaveThatFailsNamesTheNewCopyAndOffersNoMorePlay)
{
    // A file-size limit stands in for a full disk: the new test.ini is larger
    // than it, the old one stays whole.
    ClosingGame game;
    game.Write("test.ini", std::string(ClosingGame::kIni) + "[notes]\n" + std::string(6000, ';') + "\n");
    fixture::Run run(game);
    run.session->Wait(120);
    PutProgress(run.session->Dialog());
    const std::string before = game.SavedIni();
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    run.session->Close();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(game.SavedIni(), before);
    const auto boxes = run.TraceLines({"MessageBox"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Tesmar3DSet/test.ini.tesmar-new-"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("when it closed"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[0].find("keep playing"), std::string::npos) << boxes[0];
}

TEST(AppClosing, TheGameClosesOnceWhateverAsksForIt)
{
    ClosingGame game;
    fixture::Run run(game);
    run.session->Close();
    run.session->Close();
    run.session->Wait(500);  // a closed window has no timers left to tick
    EXPECT_EQ(run.TraceLines({"KillTimer"}).size(), 1u);
    EXPECT_TRUE(run.TraceLines({"OnTimer"}).empty());
    // What the dialog held at the end can still be read.
    EXPECT_NE(run.session->State().find("\"m_nMoney\": 500"), std::string::npos);
}

}  // namespace
