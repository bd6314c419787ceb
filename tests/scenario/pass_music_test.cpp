// The play music of a pass: a pass that names a loop plays it, a pass that
// names none plays the shared one, and leaving a pass stops what it played.
#include <gtest/gtest.h>

#include "field/Panels.h"
#include "scenario/pass_game.h"

namespace {

using passgame::Centre;
using passgame::Game;

// Pass 1 names loop 21; pass 2 names none. The one enemy of pass 1 has no hit
// points left, so the pass is won by waiting.
constexpr const char* kIni =
    "[c3]\nfriend=1\ncreatestar=50\ncreatetime=1\nnormal=1_50\n"
    "[c201]\nfriend=-1\nantibeat=-1\ntimeunit=0\ndestroy=1_50\nnormal=1_50\n"
    "[pass1]\ng1=201_40_3_10\nenco=0\nmusic=21\n"
    "[pass2]\ng1=201_40_3_10\nenco=0\n"
    "[setting]\ngetanimal=_3\npassnum=1\nscrproc=0\nmoney=200\n";

void ChooseAndStart(Game& g)
{
    Panel& panel = g.Dialog().m_state.m_collectionPanel;
    g.Press(Centre(panel.slots[1]));
    g.Ticks(10);
    g.Press(Centre(panel.slots[panel.slots.size() - 2]));
}

TEST(PassMusic, APassPlaysItsOwnLoopAndTheNextOneTheSharedLoop)
{
    Game g;
    g.Pictures({3, 201});
    CKivDlg& dlg = g.Open(kIni);
    ASSERT_EQ(dlg.m_state.m_passes.size(), 2u);
    EXPECT_EQ(dlg.m_state.m_passes[0].music, 21);
    EXPECT_EQ(dlg.m_state.m_passes[1].music, 0);

    ChooseAndStart(g);
    ASSERT_TRUE(dlg.m_state.m_bPlaying);
    EXPECT_TRUE(g.Traced("PlaySoundEntry", "[20000, 21, true]"));
    EXPECT_FALSE(g.Traced("PlaySoundEntry", "[20000, 6, true]"));
    // Starting stops whatever play music may still sound, its own loop too.
    EXPECT_TRUE(g.Traced("StopSoundEntry", "[6]"));
    EXPECT_TRUE(g.Traced("StopSoundEntry", "[21]"));

    // Won: the pass-end sequence ends on the collection panel of pass 2, which
    // plays the shared loop once, as every pass without a loop of its own does.
    int ticks = 0;
    while (!(dlg.m_state.m_nPassNum == 2 && dlg.m_state.m_collectionPanel.shown && dlg.m_state.m_nSeqStep == 0) && ticks < 2000) {
        g.Ticks(1);
        ++ticks;
    }
    ASSERT_EQ(dlg.m_state.m_nPassNum, 2) << "after " << ticks << " ticks";
    EXPECT_TRUE(g.Traced("PlaySoundEntry", "[20000, 6, false]"));

    ChooseAndStart(g);
    ASSERT_TRUE(dlg.m_state.m_bPlaying);
    EXPECT_TRUE(g.Traced("PlaySoundEntry", "[20000, 6, true]"));
}

// A value below 1 is no loop: the pass keeps the shared one.
TEST(PassMusic, AKeyBelowOneKeepsTheSharedLoop)
{
    for (const char* value : {"0", "-4", "loud"}) {
        SCOPED_TRACE(value);
        Game g;
        g.Pictures({3, 201});
        std::string ini = kIni;
        ini.replace(ini.find("music=21"), 8, std::string("music=") + value);
        CKivDlg& dlg = g.Open(ini);
        EXPECT_EQ(dlg.m_state.m_passes[0].music, 0);
        ChooseAndStart(g);
        ASSERT_TRUE(dlg.m_state.m_bPlaying);
        EXPECT_TRUE(g.Traced("PlaySoundEntry", "[20000, 6, true]"));
    }
}

}  // namespace
