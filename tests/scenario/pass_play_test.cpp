// A pass played through the mouse: choose cards, give one back, start, pick,
// place, cool down, refuse, cancel, and win.
#include <gtest/gtest.h>

#include "field/Panels.h"
#include "scenario/pass_game.h"

namespace {

using passgame::Centre;
using passgame::Game;
using passgame::LiveUnits;

// Unit 3 costs 50 and cools for one second; 8 is too dear for the money;
// 12 is cheap. The one enemy has no hit points left: it dies at its first
// step and its death effect lasts one tick, so the pass can be won by waiting.
constexpr const char* kIni =
    "[c3]\nfriend=1\ncreatestar=50\ncreatetime=1\nnormal=1_50\n"
    "[c8]\ncreatestar=900\n"
    "[c12]\ncreatestar=5\ncreatetime=2\n"
    "[c201]\nfriend=-1\nantibeat=-1\ntimeunit=0\ndestroy=1_50\nnormal=1_50\n"
    "[pass1]\ng1=201_40_3_10\nenco=0\n"
    "[setting]\ngetanimal=_3_8_12\npassnum=1\nscrproc=0\nmoney=200\n";

TEST(PassPlay, ChooseStartPlaceCoolRefuseCancelAndWin)
{
    Game g;
    g.Pictures({3, 8, 12, 201});
    CKivDlg& dlg = g.Open(kIni);
    Panel& panel = dlg.m_state.m_collectionPanel;
    Panel& bar = dlg.m_state.m_selectionBar;
    ASSERT_TRUE(panel.shown);
    ASSERT_TRUE(bar.shown);
    ASSERT_FALSE(dlg.m_state.m_bPlaying);
    ASSERT_EQ(panel.slots.size(), 6u);  // the empty card, 3, 8, 12, start, carrier
    ASSERT_EQ(bar.slots.size(), 8u);
    EXPECT_EQ(dlg.m_state.m_nMoney, 200);

    // Card 3 flies up to the first bar slot in four steps, a step every third tick.
    const PanelSlot& flying = panel.slots[5];
    const float fromX = panel.slots[1].x, fromY = panel.slots[1].y;
    const float dx = (bar.slots[0].x - fromX) / 4, dy = (bar.slots[0].y - fromY) / 4;
    g.Press(Centre(panel.slots[1]));
    EXPECT_TRUE(panel.slots[1].locked);
    float x = fromX, y = fromY;
    for (int tick = 1; tick <= 10; ++tick) {
        g.Ticks(1);
        if (tick % 3 == 1) {
            x += dx, y += dy;
            EXPECT_EQ(flying.x, x) << "tick " << tick;
            EXPECT_EQ(flying.y, y) << "tick " << tick;
        }
        EXPECT_EQ(bar.slots[0].kind, tick == 10 ? 3 : 0) << "tick " << tick;
    }
    EXPECT_EQ(bar.slots[0].price, 50);
    EXPECT_EQ(g.Image(flying.object), 0);
    EXPECT_GT(g.Image(bar.labels[0].object), 0);
    EXPECT_TRUE(g.Traced("DrawTextOnImage", "[" + std::to_string(g.Image(bar.labels[0].object)) +
                                                ", \"50\", 255, 0, 0, 50, 53, \"Arial\", 38]"));

    // Cards 8 and 12 follow; a chosen card cannot be chosen again.
    g.Press(Centre(panel.slots[2]));
    g.Ticks(10);
    g.Press(Centre(panel.slots[3]));
    g.Ticks(10);
    g.Press(Centre(panel.slots[1]));
    EXPECT_FALSE(IsPanelBusy(panel));
    EXPECT_EQ(bar.slots[1].kind, 8);
    EXPECT_EQ(bar.slots[2].kind, 12);

    // Giving 12 back before the start returns its price.
    g.Press(Centre(bar.slots[2]));
    EXPECT_EQ(bar.slots[2].kind, 0);
    g.Ticks(10);
    EXPECT_EQ(dlg.m_state.m_nMoney, 205);
    EXPECT_FALSE(panel.slots[3].locked);

    // The start button begins the pass and hides the panel.
    g.Press(Centre(panel.slots[4]));
    EXPECT_FALSE(panel.shown);
    EXPECT_TRUE(dlg.m_state.m_bPlaying);
    EXPECT_TRUE(g.Traced("PlaySoundEntry", "[20000, 6, true]"));

    // 8 costs more than the money: not picked.
    g.Press(Centre(bar.slots[1]));
    EXPECT_FALSE(IsPanelBusy(bar));

    // 3 is picked, follows the pointer and is placed on a free cell.
    g.Press(Centre(bar.slots[0]));
    ASSERT_TRUE(IsPanelBusy(bar));
    g.Move({2.5, 2.5});
    g.Ticks(1);
    EXPECT_EQ(bar.slots[7].x, 2.125f);
    EXPECT_EQ(bar.slots[7].y, 2.125f);
    g.Press({2.5, 2.5});
    EXPECT_FALSE(IsPanelBusy(bar));
    ASSERT_EQ(LiveUnits(dlg), 1);
    EXPECT_EQ(dlg.m_state.m_objects[0].code, 3);
    EXPECT_EQ(dlg.m_state.m_objects[0].x1, 2.0f);
    EXPECT_EQ(dlg.m_state.m_objects[0].y1, 2.0f);
    EXPECT_EQ(dlg.m_state.m_nMoney, 155);
    const PanelSlot& card = bar.slots[0];
    EXPECT_TRUE(card.locked);
    EXPECT_EQ(card.coolTotal, 20);
    EXPECT_EQ(card.coolLeft, 4);

    // While it cools it cannot be picked; the cover shrinks in five stages of four ticks.
    g.Press(Centre(card));
    EXPECT_FALSE(IsPanelBusy(bar));
    for (int stage = 1; stage <= 5; ++stage) {
        g.Ticks(3);
        EXPECT_EQ(card.coolStage, stage - 1);
        g.Ticks(1);
        if (stage < 5) {
            EXPECT_EQ(card.coolStage, stage);
            EXPECT_EQ(dlg.m_ctrlDraw.Scene().objects.at(card.cover).y1, card.y + stage * card.coolStep);
        }
    }
    EXPECT_FALSE(card.locked);

    // The cell is taken now: the card is dropped without a unit, a cost or a cool-down.
    g.Press(Centre(card));
    ASSERT_TRUE(IsPanelBusy(bar));
    g.Press({2.5, 2.5});
    EXPECT_FALSE(IsPanelBusy(bar));
    EXPECT_EQ(LiveUnits(dlg), 1);
    EXPECT_EQ(dlg.m_state.m_nMoney, 155);
    EXPECT_FALSE(card.locked);

    // The right button puts a picked card back.
    g.Press(Centre(card));
    g.Move({3.5, 2.5});
    g.Press({3.5, 2.5}, 2);
    EXPECT_FALSE(IsPanelBusy(bar));
    EXPECT_EQ(bar.slots[7].kind, 0);
    g.Press({3.5, 2.5});
    EXPECT_EQ(LiveUnits(dlg), 1);
    EXPECT_EQ(dlg.m_state.m_nMoney, 155);

    // The enemy comes, dies, and the pass is won: the pass-end sequence is asked for.
    int ticks = 0;
    while (dlg.m_state.m_nSeqStep == 0 && ticks < 200) {
        g.Ticks(1);
        ++ticks;
    }
    EXPECT_EQ(dlg.m_state.m_nSeqStep, 1) << "after " << ticks << " ticks";
    EXPECT_TRUE(dlg.m_state.m_curPass.spawns.empty());
}

TEST(PassPlay, EighthCardAndAnEmptyStartAreRefused)
{
    Game g;
    g.Pictures({3});
    CKivDlg& dlg = g.Open(
        "[c1]\n[c2]\n[c3]\ncreatestar=10\n[c4]\n[c5]\n[c6]\n[c7]\n[c8]\n"
        "[pass1]\ng1=3_0_1_10\n"
        "[setting]\ngetanimal=_1_2_3_4_5_6_7_8\nmoney=10\n");
    Panel& panel = dlg.m_state.m_collectionPanel;
    Panel& bar = dlg.m_state.m_selectionBar;

    // The start button does nothing while the bar is empty.
    const int start = static_cast<int>(panel.slots.size()) - 2;
    ASSERT_EQ(panel.slots[start].role, 1);
    g.Press(Centre(panel.slots[start]));
    EXPECT_TRUE(panel.shown);
    EXPECT_FALSE(dlg.m_state.m_bPlaying);

    for (int i = 1; i <= 7; ++i) {
        g.Press(Centre(panel.slots[i]));
        g.Ticks(10);
    }
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(bar.slots[k].kind, k + 1);
    g.Press(Centre(panel.slots[8]));
    EXPECT_FALSE(panel.slots[8].locked);
    EXPECT_FALSE(IsPanelBusy(panel));

    // A price equal to the money can be picked.
    g.Press(Centre(panel.slots[start]));
    ASSERT_TRUE(dlg.m_state.m_bPlaying);
    bar.slots[0].price = 10;
    g.Press(Centre(bar.slots[0]));
    EXPECT_TRUE(IsPanelBusy(bar));
}

}  // namespace
