// What the window reads from the game to tell the player: the kinds' names
// and descriptions, the card under the pointer, the pass and the enemies to
// come; and why the game refused a press, as the game itself says it.
#include <gtest/gtest.h>

#include "field/CardOps.h"
#include "field/Panels.h"
#include "input/PressRefusal.h"
#include "main/GameFacts.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "scenario/pass_game.h"

namespace {

using passgame::Centre;
using passgame::Game;
using passgame::LiveUnits;

// Unit 3 costs 50 and cools for one second; 8 is too dear; 12 has no words.
constexpr const char* kIni =
    "[c3]\nName=Pea pod\nabout=Shoots peas along its lane.\nfriend=1\ncreatestar=50\ncreatetime=1\nnormal=1_50\n"
    "name_zh=豌豆荚\nABOUT_ZH=沿本行发射豌豆。\n"
    "[c3]\nname=A second c3 section\nname_zh=第二个 c3\n"
    "[c8]\nname=Thorn pod\nname_zh=荆棘荚\ncreatestar=900\n"
    "[c12]\ncreatestar=5\ncreatetime=2\n"
    "[c201]\nname=Grub\nfriend=-1\nantibeat=100\ntimeunit=0\nnormal=1_50\n"
    "[pass1]\ng1=201_400_3_10\ng2=201_400_3_10\nenco=0\n"
    "[setting]\ngetanimal=_3_8_12\npassnum=1\nscrproc=0\nmoney=200\n";

struct WindowFacts : ::testing::Test {
    Game g;
    CKivDlg* dlg = nullptr;
    KindTexts texts;

    void SetUp() override
    {
        g.Pictures({3, 8, 12, 201});
        dlg = &g.Open(kIni);
        texts = ReadKindTexts(*dlg->platform().ini, dlg->m_state.m_strIniPath);
    }
    // Sends the collection panel's cards 1..3 up and starts the pass.
    void Start()
    {
        Panel& panel = dlg->m_state.m_collectionPanel;
        for (int i = 1; i <= 3; ++i) {
            g.Press(Centre(panel.slots[i]));
            g.Ticks(14);
        }
        for (const PanelSlot& s : panel.slots)
            if (s.role == 1)
                g.Press(Centre(s));
        g.Ticks(2);
        ASSERT_TRUE(dlg->m_state.m_bPlaying);
    }
    const PanelSlot& BarCard(int32_t kind) { return dlg->m_state.m_selectionBar.slots[FindCardByKind(dlg->m_state.m_selectionBar, kind)]; }
};

TEST_F(WindowFacts, KindTextsComeFromTheFirstSectionOfACode)
{
    ASSERT_EQ(texts.count(3), 1u);
    EXPECT_EQ(texts[3].name, "Pea pod");  // the key's case does not matter
    EXPECT_EQ(texts[3].about, "Shoots peas along its lane.");
    EXPECT_EQ(texts[8].name, "Thorn pod");
    EXPECT_EQ(texts[8].about, "");
    EXPECT_EQ(texts[12].name, "");
    EXPECT_EQ(texts[201].name, "Grub");
    EXPECT_EQ(texts.count(1), 0u) << "[pass1] and [setting] are no kinds";
}

TEST_F(WindowFacts, ChineseWordsStandInWhereAKindHasThem)
{
    KindTexts zh = ReadKindTexts(*dlg->platform().ini, dlg->m_state.m_strIniPath, true);
    struct Case {
        int32_t kind;
        const char* name;
        const char* about;
    };
    for (const Case c : {Case{3, "豌豆荚", "沿本行发射豌豆。"},  // the key's case does not matter
                         Case{8, "荆棘荚", ""},                  // no about at all
                         Case{12, "", ""},
                         Case{201, "Grub", ""}}) {               // no name_zh: its English
        EXPECT_EQ(zh[c.kind].name, c.name) << c.kind;
        EXPECT_EQ(zh[c.kind].about, c.about) << c.kind;
    }
    EXPECT_EQ(texts[3].name, "Pea pod") << "the English reader never sees name_zh";
}

TEST_F(WindowFacts, TheCardUnderThePointerNamesItsKindAndPrice)
{
    const Panel& panel = dlg->m_state.m_collectionPanel;
    struct Case {
        int slot;
        int32_t kind;
        int32_t price;
        const char* name;
    };
    for (const Case c : {Case{1, 3, 50, "Pea pod"}, Case{2, 8, 900, "Thorn pod"}, Case{3, 12, 5, "Kind 12"}}) {
        const auto p = Centre(panel.slots[c.slot]);
        const auto card = CardUnder(*dlg, texts, p.x, p.y);
        ASSERT_TRUE(card.has_value()) << "slot " << c.slot;
        EXPECT_EQ(card->kind, c.kind);
        EXPECT_EQ(card->price, c.price);
        EXPECT_EQ(card->name, c.name);
        EXPECT_EQ(card->box.x, panel.slots[c.slot].x);
    }
    // The start button, the empty card and the field show no tooltip.
    for (const PanelSlot& s : panel.slots)
        if (s.role == 1 || s.kind == 0) {
            const auto p = Centre(s);
            EXPECT_FALSE(CardUnder(*dlg, texts, p.x, p.y).has_value());
        }
    EXPECT_FALSE(CardUnder(*dlg, texts, 8.5, 2.5).has_value());
}

TEST_F(WindowFacts, PassAndEnemiesToCome)
{
    EXPECT_FALSE(ReadPlayFacts(*dlg).playing);
    Start();
    PlayFacts f = ReadPlayFacts(*dlg);
    EXPECT_TRUE(f.playing);
    EXPECT_EQ(f.passNum, 1);
    EXPECT_EQ(f.enemiesToCome, 2);
    g.Ticks(420);  // the first grub comes in
    EXPECT_EQ(ReadPlayFacts(*dlg).enemiesToCome, 1);
}

TEST_F(WindowFacts, DimmedCardsAreThoseAClickCannotPickNow)
{
    EXPECT_TRUE(UnplayableCards(*dlg).empty()) << "nothing is dimmed while the cards are chosen";
    Start();
    auto dimmed = [this](int32_t kind) {
        for (const CardBox& b : UnplayableCards(*dlg))
            if (b.x == BarCard(kind).x && b.y == BarCard(kind).y)
                return true;
        return false;
    };
    EXPECT_FALSE(dimmed(3));
    EXPECT_TRUE(dimmed(8)) << "900 is more than the money";
    EXPECT_FALSE(dimmed(12));
    // Each dimmed card is refused when pressed; each other one is picked.
    for (const int32_t kind : {3, 8, 12}) {
        SCOPED_TRACE(kind);
        g.Press(Centre(BarCard(kind)));
        EXPECT_EQ(IsPanelBusy(dlg->m_state.m_selectionBar), !dimmed(kind));
        g.Press(Centre(BarCard(kind)), 2);
    }
    // Placed, card 3 cools down and is dimmed until it is ready again.
    g.Press(Centre(BarCard(3)));
    g.Move({2.5, 2.5});
    g.Press({2.5, 2.5});
    ASSERT_EQ(LiveUnits(*dlg), 1);
    EXPECT_TRUE(dimmed(3));
    g.Ticks(60);
    EXPECT_FALSE(dimmed(3));
}

// The game says why it refused a press as it refuses it; the window only
// shows that reason. Each refusal is checked against what the game did.
TEST_F(WindowFacts, APressSaysWhyTheGameRefusedIt)
{
    Start();
    auto press = [&](double x, double y, int16_t button = 1) {
        return dlg->OnMouseDownCtrl(button, 0, 0, 0, x, y, 0);
    };
    const int money = dlg->m_state.m_nMoney;
    // Too dear: the game does not pick the card.
    {
        const PanelSlot card = BarCard(8);
        const auto p = Centre(card);
        const PressRefusal r = press(p.x, p.y);
        EXPECT_EQ(r.why, Refusal::Money);
        EXPECT_EQ(r.x, card.x);
        EXPECT_EQ(r.y, card.y);
        EXPECT_EQ(r.w, card.w);
        EXPECT_FALSE(IsPanelBusy(dlg->m_state.m_selectionBar)) << "no card follows the pointer";
    }
    // Affordable: no refusal, and the game picks it; then a free cell: placed.
    {
        const auto p = Centre(BarCard(3));
        EXPECT_EQ(press(p.x, p.y).why, Refusal::None);
        EXPECT_TRUE(IsPanelBusy(dlg->m_state.m_selectionBar));
        EXPECT_EQ(PickedKind(dlg->m_state.m_selectionBar), 3);
        g.Move({0.5, 2.5});
        EXPECT_EQ(press(0.5, 2.5).why, Refusal::None);
        EXPECT_EQ(LiveUnits(*dlg), 1);
        EXPECT_EQ(dlg->m_state.m_nMoney, money - 50);
    }
    // Cooling down: refused, not picked. The right button is never refused.
    {
        const auto p = Centre(BarCard(3));
        EXPECT_EQ(press(p.x, p.y, 2).why, Refusal::None);
        EXPECT_EQ(press(p.x, p.y).why, Refusal::CoolDown);
        EXPECT_FALSE(IsPanelBusy(dlg->m_state.m_selectionBar)) << "no card follows the pointer";
    }
    // A taken cell and a cell outside the columns refuse the picked card; off
    // the rows it is dropped without a word. No unit is made.
    struct Cell {
        double x, y;
        Refusal why;
        float col, row;
    };
    for (const Cell c : {Cell{0.5, 2.5, Refusal::TakenCell, 0, 2}, Cell{7.5, 1.5, Refusal::OutsideColumns, 7, 1},
                         Cell{2.5, 5.5, Refusal::None, 0, 0}}) {
        const auto p = Centre(BarCard(12));
        EXPECT_EQ(press(p.x, p.y).why, Refusal::None);
        ASSERT_TRUE(IsPanelBusy(dlg->m_state.m_selectionBar));
        ASSERT_EQ(PickedKind(dlg->m_state.m_selectionBar), 12);
        g.Move({c.x, c.y});
        const PressRefusal r = press(c.x, c.y);
        EXPECT_EQ(r.why, c.why) << c.x << ", " << c.y;
        if (c.why != Refusal::None) {
            EXPECT_EQ(r.x, c.col);
            EXPECT_EQ(r.y, c.row);
            EXPECT_EQ(r.w, 1);
        }
        EXPECT_EQ(LiveUnits(*dlg), 1);
        EXPECT_FALSE(IsPanelBusy(dlg->m_state.m_selectionBar)) << "no card follows the pointer";
        g.Ticks(50);  // past 12's cool-down, should it have cooled
    }
}

}  // namespace
