// The shipped campaign played through the headless runner the way a player
// would: choose a card, start, place five units, win the first pass, and see
// the pass-end sequence record the reward and save the next pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/CKivDlg.h"
#include "main/HeadlessSession.h"
#include "platform/IniFile.h"
#include "support/Fixture.h"

namespace {

std::string Script()
{
    std::ostringstream s;
    s << "wait 11000\n"          // the opening and the loading step
      << "press 1.5 4.1\n"       // the pea pod's card (the first card is the empty code 0)
      << "wait 1000\n"           // it flies up into the bar in four steps
      << "press 3.0 0.25\n"      // the start button
      << "wait 500\n";
    // One unit in column 0 of each row, in the order the enemies come, each
    // after the card's cool-down of five seconds.
    for (int row : {3, 1, 5, 2, 4}) {
        s << "press 1.1 5.7\n"                                  // pick the card
          << "move 0.5 " << row - 0.5 << "\n"
          << "press 0.5 " << row - 0.5 << "\n"                  // place it
          << "wait 5600\n";
    }
    s << "wait 170000\n";
    return s.str();
}

TEST(ContentPlaythrough, TheFirstPassOfTheShippedCampaignCanBeWon)
{
    const std::string pack = std::string(TESMAR_BINARY_DIR) + "/resources";
    if (!std::filesystem::exists(pack + "/test.ini"))
        GTEST_SKIP() << "the content pack was not generated at " << pack;
    fixture::TempDir docs;
    HeadlessOptions options;
    options.resourcesDir = pack;
    options.documentsDir = docs.path();
    options.executableDir = pack;
    options.quietMessageBoxes = true;
    HeadlessSession session(options);

    std::istringstream script(Script());
    std::ostringstream out, err;
    // RunScript closes the game at the end of the script, with its save.
    ASSERT_EQ(RunScript(session, script, out, err), 0) << err.str();

    const CKivDlg& dlg = session.Dialog();
    EXPECT_FALSE(dlg.m_state.m_bLossRunning);
    EXPECT_EQ(dlg.m_state.m_nPassNum, 2);
    EXPECT_EQ(dlg.m_state.m_nSeqStep, 0);
    EXPECT_TRUE(dlg.m_state.m_collectionPanel.shown);
    EXPECT_GE(dlg.m_state.m_nMoney, 500);  // 500 spent on units, 500 for the won pass, maybe a bit more

    FileSystem files(docs.path());
    IniService ini(files);
    const std::string saved = "Tesmar3DSet/test.ini";
    EXPECT_EQ(ini.GetString(saved, "setting", "passnum"), "2");
    EXPECT_EQ(ini.GetString(saved, "setting", "getanimal"), "_3_1_8");  // the reward of pass 1
}

}  // namespace
