// The banner that names the next pass at the end of a won one: the frame
// picture its number gives (k03.png for pass 2), or the k picture the pass's
// banner key names. Numbers past k18 add their pictures after the 37 fixed
// frame pictures, so a pack without the key keeps its list and its frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/Panels.h"
#include "scenario/pass_game.h"

namespace {

using passgame::Centre;
using passgame::Game;

// Pass 1's one enemy has no hit points left, so it is won by waiting; the
// banner key of pass 2 (and of pass 3, which is never reached) comes from the
// case.
std::string Ini(const std::string& pass2Banner, const std::string& pass3Banner)
{
    auto banner = [](const std::string& value) { return value.empty() ? std::string() : "banner=" + value + "\n"; };
    return "[c3]\nfriend=1\ncreatestar=50\ncreatetime=1\nnormal=1_50\n"
           "[c201]\nfriend=-1\nantibeat=-1\ntimeunit=0\ndestroy=1_50\nnormal=1_50\n"
           "[pass1]\ng1=201_40_3_10\nenco=0\n"
           "[pass2]\ng1=201_40_3_10\nenco=0\n" + banner(pass2Banner) +
           "[pass3]\ng1=201_40_3_10\nenco=0\n" + banner(pass3Banner) +
           "[setting]\ngetanimal=_3\npassnum=1\nscrproc=0\nmoney=200\n";
}

struct Case {
    const char* pass2Banner;
    const char* pass3Banner;
    const char* shown;                     // the picture that names pass 2
    std::vector<std::string> addedFrames;  // after the 37 fixed ones
};

TEST(PassBanner, TheNextPassIsNamedByItsNumberOrByItsBannerKey)
{
    const std::vector<Case> cases = {
        {"", "", "k03.png", {}},                      // no key: pass 2 is k03, as always
        {"0", "", "k03.png", {}},                     // below 1: the same
        {"junk", "", "k03.png", {}},
        {"3", "", "k03.png", {}},                     // its own number's picture, named
        {"7", "", "k07.png", {}},                     // another of the fixed pictures
        {"18", "", "k18.png", {}},
        {"25", "19", "k25.png", {"k19.png", "k25.png"}},  // added in rising order, whichever pass names them
        {"19", "19", "k19.png", {"k19.png"}},         // each once
        {"", "31", "k03.png", {"k31.png"}},           // a later pass's key adds its picture at the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("banner of pass 2: \"") + c.pass2Banner + "\", of pass 3: \"" + c.pass3Banner + "\"");
        Game g;
        g.Pictures({3, 201});
        g.folder.Picture("gameresource/gameimgs/b_60000_60001.png");
        g.folder.Picture("gameresource/gameimgs/b_60000_60002.png");
        CKivDlg& dlg = g.Open(Ini(c.pass2Banner, c.pass3Banner));

        const std::vector<std::string>& frames = dlg.m_ctrlDraw.Scene().framePaths;
        ASSERT_EQ(frames.size(), 37 + c.addedFrames.size());
        EXPECT_EQ(frames[9], ".\\gameresource\\proc\\k01.png");
        EXPECT_EQ(frames[36], ".\\gameresource\\proc\\gs_2_5.png");
        for (size_t i = 0; i < c.addedFrames.size(); ++i)
            EXPECT_EQ(frames[37 + i], ".\\gameresource\\proc\\" + c.addedFrames[i]);

        Panel& panel = dlg.m_state.m_collectionPanel;
        g.Press(Centre(panel.slots[1]));
        g.Ticks(10);
        g.Press(Centre(panel.slots[panel.slots.size() - 2]));
        ASSERT_TRUE(dlg.m_state.m_bPlaying);
        int ticks = 0;
        while (dlg.m_state.m_nSeqStep != 16 && ticks < 2000) {
            g.Ticks(1);
            ++ticks;
        }
        ASSERT_EQ(dlg.m_state.m_nSeqStep, 16) << "after " << ticks << " ticks";
        ASSERT_EQ(dlg.m_state.m_nPassNum, 2);
        const SceneImage& banner = dlg.m_ctrlDraw.Scene().images.at(g.Image(dlg.m_state.m_nBannerObj));
        ASSERT_GE(banner.frame, 0);
        ASSERT_LT(banner.frame, static_cast<int>(frames.size()));
        EXPECT_EQ(frames[static_cast<size_t>(banner.frame)], std::string(".\\gameresource\\proc\\") + c.shown);
    }
}

}  // namespace
