// The difficulty in play: the enemies of a pass as they arrive on Easy,
// Normal and Hard, and Normal's run the same as the pack's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/modes_game.h"

namespace {

using modes::Game;

// Eight enemies of 40 hit points that stand where they arrive.
std::string StandingPass()
{
    std::string ini = "[c3]\nfriend=1\ncreatestar=51\ncreatetime=1\nnormal=1_50\ndestroy=1_50\n"
                      "[c202]\nfriend=-1\nantibeat=40\ntimeunit=0\nspeed=0\ndestroy=1_50\nnormal=1_50\n"
                      "[pass1]\n";
    for (int i = 1; i <= 8; ++i)
        ini += "g" + std::to_string(i) + "=202_4_" + std::to_string(1 + i % 5) + "_10\n";
    return ini + "enco=0\n[setting]\ngetanimal=_3\npassnum=1\nscrproc=0\nmoney=200\n";
}

struct Arrived {
    int count = 0;
    std::vector<int> hitPoints;
    std::vector<std::string> trace;
};

Arrived Play(Difficulty d)
{
    Game g;
    g.Pictures({3, 202});
    CKivDlg& dlg = g.Open(StandingPass());
    dlg.m_state.m_difficulty = d;
    modes::ChooseCard(g);
    g.Press(modes::Centre(dlg.m_state.m_collectionPanel.slots[modes::SlotOfKind(dlg.m_state.m_collectionPanel, 0, 1)]));
    g.Ticks(80);
    Arrived a;
    EXPECT_TRUE(dlg.m_state.m_curPass.spawns.empty());
    for (const ObjectRecord& o : dlg.m_state.m_objects)
        if (o.isFree == 0 && o.friend_ < 0) {
            ++a.count;
            a.hitPoints.push_back(o.antibeat);
        }
    a.trace = g.run->TraceLines();
    return a;
}

TEST(Difficulty, EnemiesArriveFewerAndWeakerOnEasyMoreAndStrongerOnHard)
{
    const Arrived normal = Play(Difficulty::Normal);
    EXPECT_EQ(normal.count, 8);
    EXPECT_EQ(normal.hitPoints, std::vector<int>(8, 40));
    const Arrived easy = Play(Difficulty::Easy);
    EXPECT_EQ(easy.count, 6) << "the entries taken with 8 and 4 left stay away";
    EXPECT_EQ(easy.hitPoints, std::vector<int>(6, 30));
    const Arrived hard = Play(Difficulty::Hard);
    EXPECT_EQ(hard.count, 12) << "the entries taken with 8, 6, 4 and 2 left bring a companion";
    EXPECT_EQ(hard.hitPoints, std::vector<int>(12, 60));
}

TEST(Difficulty, NormalIsThePacksOwnNumbers)
{
    // A session whose difficulty was never set against one set to Normal:
    // the same calls in the same order.
    Game g;
    g.Pictures({3, 202});
    CKivDlg& dlg = g.Open(StandingPass());
    modes::ChooseCard(g);
    g.Press(modes::Centre(dlg.m_state.m_collectionPanel.slots[modes::SlotOfKind(dlg.m_state.m_collectionPanel, 0, 1)]));
    g.Ticks(80);
    EXPECT_EQ(Play(Difficulty::Normal).trace, g.run->TraceLines());
    EXPECT_EQ(g.Session().State().find("\"difficulty\""), std::string::npos) << "no new key on Normal";
    dlg.m_state.m_difficulty = Difficulty::Hard;
    EXPECT_NE(g.Session().State().find("\"difficulty\": \"hard\""), std::string::npos);
}

}  // namespace
