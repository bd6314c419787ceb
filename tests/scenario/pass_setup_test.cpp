// The pass set-up: the layout of both panels in single precision, the choice
// and cut of the pass, and the difference between a fresh and a resumed pass.
#include <gtest/gtest.h>

#include "data/SavedObjects.h"
#include "field/Panels.h"
#include "scenario/pass_game.h"

namespace {

using passgame::Game;

TEST(PassSetUp, ACodeGetsOneCardAndOnlyWhenItNamesAKind)
{
    // A long or damaged list costs one card per kind, not one per piece:
    // repeated codes and codes of no kind get no card (the empty card of the
    // leading "_" stays, once).
    Game g;
    g.Pictures({3, 8});
    std::string list;
    for (int i = 0; i < 20000; ++i)
        list += "_8_3_" + std::to_string(100000 + i);
    CKivDlg& dlg = g.Open("[c3]\ncreatestar=30\n[c8]\n[pass1]\ng1=3_0_1_10\n[setting]\ngetanimal=" + list +
                          "\nlastsel=77_3\n");
    EXPECT_EQ(dlg.m_state.m_obtained.size(), 60001u);  // the list itself is read whole
    const Panel& p = dlg.m_state.m_collectionPanel;
    ASSERT_EQ(p.slots.size(), 5u);  // 0, 8, 3, the start button, the carrier
    EXPECT_EQ(p.slots[0].kind, 0);
    EXPECT_EQ(p.slots[1].kind, 8);
    EXPECT_EQ(p.slots[2].kind, 3);
    EXPECT_EQ(p.slots[2].price, 30);
    EXPECT_EQ(p.slots[3].role, 1);
    // A card of no kind still costs 60 where the game puts one, on the bar.
    EXPECT_EQ(KindPrice(dlg.m_state, 77), 60);
}

TEST(PassSetUp, CollectionPanelCardsRunInRowsOfEightWithTheStartButtonBelow)
{
    Game g;
    g.Pictures({1});
    CKivDlg& dlg = g.Open("[c1]\ncreatestar=30\n[c2]\n[c3]\n[c4]\n[c5]\n[c6]\n[c7]\n[c8]\n[c9]\n[c10]\n"
                          "[pass1]\ng1=1_0_1_10\n"
                          "[setting]\ngetanimal=_1_2_3_4_5_6_7_8_9_10\n");
    const Panel& p = dlg.m_state.m_collectionPanel;
    ASSERT_EQ(p.slots.size(), 13u);  // 11 cards, the start button, the carrier

    // Computed in float, the columns come out as the floats nearest these
    // decimals; in double the fourth one onwards would land one float higher.
    const float columns[] = {0.6f, 1.225f, 1.85f, 2.475f, 3.1f, 3.725f, 4.35f, 4.975f};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(p.slots[i].x, columns[i]) << "card " << i;
        EXPECT_EQ(p.slots[i].y, 3.83333325f) << "card " << i;
        EXPECT_EQ(p.slots[i].w, 0.6f);
        EXPECT_EQ(p.slots[i].h, 0.666666687f);
    }
    EXPECT_EQ(p.slots[8].x, 0.600000024f);
    EXPECT_EQ(p.slots[8].y, 3.16666651f);
    EXPECT_EQ(p.slots[10].x, 1.85000002f);
    EXPECT_EQ(p.slots[0].kind, 0);
    EXPECT_EQ(p.slots[1].kind, 1);
    EXPECT_EQ(p.slots[1].price, 30);
    EXPECT_EQ(p.slots[2].price, 60);  // a kind without createstar

    const PanelSlot& start = p.slots[11];
    EXPECT_EQ(start.role, 1);
    // 5 × 0.09 in float is one float above 0.45; a tenth of it is the float nearest 0.045.
    EXPECT_EQ(start.w, 2.4000001f);
    EXPECT_EQ(start.h, 0.450000018f);
    EXPECT_EQ(start.x, 1.80000007f);
    EXPECT_EQ(start.y, 0.045f);
    EXPECT_EQ(start.kind, 50000);
    EXPECT_EQ(start.variant, 50002);
    EXPECT_EQ(start.hoverKey, 50003);

    // The carrier starts on the first card, one step in front of it.
    const PanelSlot& carrier = p.slots[12];
    EXPECT_EQ(carrier.carrier, 1);
    EXPECT_EQ(carrier.kind, 0);
    EXPECT_EQ(carrier.moveTimer, 150);
    EXPECT_EQ(carrier.x, p.slots[0].x);
    EXPECT_EQ(dlg.m_ctrlDraw.Scene().objects.at(carrier.object).z1, 2.1f);
    EXPECT_EQ(CarrierIndex(p), 12);
    EXPECT_TRUE(p.shown);
    EXPECT_GT(g.Image(p.background), 0);
    EXPECT_GT(g.Image(p.slots[1].object), 0);
    EXPECT_EQ(g.Image(carrier.object), 0);
}

TEST(PassSetUp, SelectionBarHasSevenSlotsWithLabelsAndTheMoneyCounter)
{
    Game g;
    g.Pictures({});
    CKivDlg& dlg = g.Open("[pass1]\ng1=1_0_1_10\n[setting]\nmoney=321\n");
    const Panel& bar = dlg.m_state.m_selectionBar;
    ASSERT_EQ(bar.slots.size(), 8u);
    ASSERT_EQ(bar.labels.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(bar.slots[k].x, 0.75f + 0.75f * k);
        EXPECT_EQ(bar.slots[k].y, 5.375f);
        EXPECT_EQ(bar.slots[k].w, 0.75f);
        EXPECT_EQ(bar.labels[k].x, bar.slots[k].x);
        EXPECT_EQ(bar.labels[k].y, 5.125f);
        EXPECT_EQ(bar.labels[k].h, 0.25f);
        EXPECT_EQ(dlg.m_ctrlDraw.Scene().objects.at(bar.labels[k].object).z1, 2.2f);
    }
    EXPECT_EQ(bar.slots[7].carrier, 1);
    EXPECT_TRUE(bar.shown);
    EXPECT_TRUE(g.Traced("AddImageObject", "[0, 4.875, 3, 0.75, 5.875, 3, 0]"));
    EXPECT_GT(dlg.m_state.m_nMoneyImage, 0);
    EXPECT_EQ(g.Image(dlg.m_state.m_nMoneyObj), dlg.m_state.m_nMoneyImage);
    EXPECT_TRUE(g.Traced("DrawTextOnImage", "[" + std::to_string(dlg.m_state.m_nMoneyImage) +
                                                ", \"321\", 255, 0, 0, 55, 57, \"Arial\", 24]"));
}

TEST(PassSetUp, APassLeftInTheMiddleResumesWithTheBarFromLastsel)
{
    Game g;
    g.Pictures({3, 8, 12});
    CKivDlg& dlg = g.Open(
        "[c3]\ncreatestar=50\n[c8]\ncreatestar=900\n[c12]\ncreatestar=5\n"
        "[pass1]\ng1=201_40_3_10\ng2=201_5_2_10\ng3=201_6_1_10\n"
        "[setting]\ngetanimal=_3_8_12\npassnum=1\nscrproc=2\nmoney=77\nlastsel=3_12_8_3_3_3_3_12\n");
    const Panel& bar = dlg.m_state.m_selectionBar;
    EXPECT_TRUE(dlg.m_state.m_bPlaying);
    EXPECT_FALSE(dlg.m_state.m_collectionPanel.shown);
    EXPECT_TRUE(bar.shown);

    // The two entries still to come are the last two of the file; g2 is next.
    ASSERT_EQ(dlg.m_state.m_curPass.spawns.size(), 2u);
    EXPECT_EQ(dlg.m_state.m_curPass.spawns.back().row, 2);
    EXPECT_EQ(dlg.m_state.m_curPass.spawns.front().row, 1);

    const int32_t kinds[] = {3, 12, 8, 3, 3, 3, 3};
    const int32_t prices[] = {50, 5, 900, 50, 50, 50, 50};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(bar.slots[k].kind, kinds[k]) << k;
        EXPECT_EQ(bar.slots[k].price, prices[k]) << k;
        EXPECT_GT(g.Image(bar.slots[k].object), 0) << k;
        EXPECT_GT(g.Image(bar.labels[k].object), 0) << k;
    }
    EXPECT_EQ(bar.slots[7].kind, 0);  // the eighth code is not restored
    EXPECT_TRUE(g.Traced("DrawTextOnImage", "[" + std::to_string(g.Image(bar.labels[2].object)) +
                                                ", \"900\", 255, 0, 0, 40, 53, \"Arial\", 38]"));
    EXPECT_TRUE(g.Traced("DrawTextOnImage", "[" + std::to_string(g.Image(bar.labels[1].object)) +
                                                ", \"5\", 255, 0, 0, 59, 53, \"Arial\", 38]"));
    EXPECT_TRUE(g.Traced("PlaySoundEntry", "[20000, 6, true]"));
    EXPECT_EQ(dlg.m_state.m_nMoney, 77);

    // Play goes on at once: the next entry's delay counts down from the first tick.
    g.Ticks(1);
    EXPECT_EQ(dlg.m_state.m_curPass.spawns.back().delay, 4);
}

// grect.dat with one live object of the given side.
std::string OneObject(int32_t side)
{
    ObjectRecord o;
    o.code = side < 0 ? 201 : 3;
    o.friend_ = side;
    o.x1 = 7, o.y1 = 1, o.x2 = 8, o.y2 = 2;
    std::string bytes;
    EncodeObjectRecord(o, bytes);
    return bytes;
}

TEST(PassSetUp, FreshOrResumedFollowsTheCutAndTheEnemiesLeft)
{
    const struct {
        const char* what;
        const char* setting;
        int savedSide;  // 0: no grect.dat
        bool resumed;
        size_t spawns;
    } cases[] = {
        {"whole schedule, nothing saved", "scrproc=0", 0, false, 3},
        {"scrproc equal to the schedule", "scrproc=3", 0, false, 3},
        {"scrproc above the schedule", "scrproc=10", 0, false, 3},
        {"negative scrproc", "scrproc=-1", 0, false, 3},
        {"cut schedule", "scrproc=1", 0, true, 1},
        {"whole schedule, a saved enemy", "scrproc=0", -1, true, 3},
        {"whole schedule, only a saved unit", "scrproc=0", 1, false, 3},
        {"pass number beyond the passes", "passnum=7\nscrproc=0", 0, false, 3},
    };
    for (const auto& c : cases) {
        Game g;
        g.Pictures({3});
        if (c.savedSide != 0)
            g.folder.Write("grect.dat", OneObject(c.savedSide));
        CKivDlg& dlg = g.Open(std::string("[c3]\n[pass1]\ng1=3_0_1_10\ng2=3_0_2_10\ng3=3_0_3_10\n"
                                          "[pass2]\ng1=3_0_1_10\n[setting]\ngetanimal=_3\nlastsel=3\n") +
                              c.setting + "\n");
        EXPECT_EQ(dlg.m_state.m_bPlaying, c.resumed) << c.what;
        EXPECT_EQ(dlg.m_state.m_collectionPanel.shown, !c.resumed) << c.what;
        EXPECT_EQ(dlg.m_state.m_curPass.spawns.size(), c.spawns) << c.what;
        EXPECT_EQ(dlg.m_state.m_selectionBar.slots[0].kind, c.resumed ? 3 : 0) << c.what;
        EXPECT_EQ(dlg.m_state.m_objects.size(), c.savedSide != 0 ? 1u : 0u) << c.what;
    }
}

TEST(PassSetUp, PassNumberOutOfRangePlaysTheFirstPassAndKeepsTheNumber)
{
    Game g;
    g.Pictures({});
    CKivDlg& dlg = g.Open("[pass1]\ng1=5_0_1_10\n[pass2]\ng1=6_0_1_10\n[setting]\npassnum=0\n");
    ASSERT_EQ(dlg.m_state.m_curPass.spawns.size(), 1u);
    EXPECT_EQ(dlg.m_state.m_curPass.spawns[0].kind, 5);
    EXPECT_EQ(dlg.m_state.m_nPassNum, 0);
}

TEST(PassSetUp, NoPassSectionGivesAnEmptyPass)
{
    Game g;
    g.Pictures({});
    CKivDlg& dlg = g.Open("[setting]\nmoney=5\n");
    EXPECT_TRUE(dlg.m_state.m_curPass.spawns.empty());
    EXPECT_EQ(dlg.m_state.m_curPass.enco, 0);
    EXPECT_TRUE(dlg.m_state.m_collectionPanel.shown);
    EXPECT_FALSE(dlg.m_state.m_bPlaying);
}

}  // namespace
