// The card of code 0: a getanimal value the game writes starts with "_", and
// a pass that brings no kind records 0, so the collection panel has always
// shown an empty card first. A pack may leave it out; without the key the
// card stays and the game plays as it always did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/modes_game.h"

namespace {

using modes::Game;

std::vector<int32_t> Cards(const Panel& p)
{
    std::vector<int32_t> kinds;
    for (const PanelSlot& s : p.slots)
        if (!s.carrier && s.role == 0)
            kinds.push_back(s.kind);
    return kinds;
}

// Through the set-up and the pass-end refill alike, pass 3 bringing code 0.
TEST(BlankCard, ThePackCanLeaveOutTheCardOfCodeZero)
{
    const struct Case {
        const char* line;
        std::vector<int32_t> atStart, afterThreePasses;
    } cases[] = {
        {"", {0, 3}, {0, 3, 8, 12}},
        {"blankcard=1\n", {0, 3}, {0, 3, 8, 12}},
        {"blankcard=0\n", {3}, {3, 8, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Game g;
        modes::ModePictures(g);
        CKivDlg& dlg = g.Open(modes::Campaign(c.line, 4));
        EXPECT_EQ(Cards(dlg.m_state.m_collectionPanel), c.atStart);
        for (int pass = 1; pass <= 3; ++pass)
            ASSERT_NO_FATAL_FAILURE(modes::WinPass(g));
        EXPECT_EQ(Cards(dlg.m_state.m_collectionPanel), c.afterThreePasses);
        // The key changes what is shown, not what is recorded.
        EXPECT_EQ(modes::Progress(g, "getanimal"), "_3_8_12");
    }
}

TEST(BlankCard, APackWithTheCardShownPlaysAsOneWithoutTheKey)
{
    auto play = [](const std::string& line) {
        Game g;
        modes::ModePictures(g);
        g.Open(modes::Campaign(line));
        modes::WinPass(g);
        return g.run->TraceLines();
    };
    EXPECT_EQ(play("blankcard=1\n"), play(""));
}

}  // namespace
