// The shovel beside the selection bar, played through the mouse and the
// keyboard: picked, it takes the player's unit off the field for half its
// price; a right click, Esc or a click that digs nothing puts it back; a pack
// without the key plays as it always did.
#include <gtest/gtest.h>

#include <string>

#include "field/CardOps.h"
#include "field/ObjectPool.h"
#include "field/Panels.h"
#include "scenario/pass_game.h"

namespace {

using passgame::Centre;
using passgame::Game;
using passgame::LiveUnits;
using passgame::Point;

// Unit 3 costs 51, so its refund is 25; the enemy comes late, so the field stays quiet.
std::string QuietIni(const std::string& shovelLine)
{
    // shovelLine is appended last so that it falls under [setting]; an empty string leaves the key
    // out altogether.
    return "[c3]\nfriend=1\ncreatestar=51\ncreatetime=1\nnormal=1_50\ndestroy=1_50\n"
           "[c201]\nfriend=-1\nantibeat=5\ntimeunit=0\ndestroy=1_50\nnormal=1_50\n"
           "[pass1]\ng1=201_2000_3_10\nenco=0\n"
           "[setting]\ngetanimal=_3\npassnum=1\nscrproc=0\nmoney=200\n" + shovelLine;
}

// The middle of the cell at column 2, row 2, the same cell that IsCellTaken is asked about after
// the dig.
constexpr Point kCell{2.5, 2.5};

int StartButton(const Panel& p)
{
    for (size_t i = 0; i < p.slots.size(); ++i)
        if (p.slots[i].role == 1)
            return static_cast<int>(i);
    return -1;
}

// Chooses card 3, starts the pass and places one unit 3 in the cell at kCell.
void StartAndPlace(Game& g)
{
    // A failed ASSERT leaves only this helper, not the test that called it. The tests that must
    // stop with it therefore wrap the call in ASSERT_NO_FATAL_FAILURE.
    CKivDlg& dlg = g.Dialog();
    int card = -1;
    for (size_t i = 0; i < dlg.m_state.m_collectionPanel.slots.size(); ++i)
        if (!dlg.m_state.m_collectionPanel.slots[i].carrier && dlg.m_state.m_collectionPanel.slots[i].kind == 3)
            card = static_cast<int>(i);
    ASSERT_GE(card, 0);
    g.Press(Centre(dlg.m_state.m_collectionPanel.slots[card]));
    // The card needs some ticks to travel to the selection bar; the next check wants it in slot 0,
    // where it is pressed later.
    g.Ticks(10);
    ASSERT_EQ(FindCardByKind(dlg.m_state.m_selectionBar, 3), 0);
    g.Press(Centre(dlg.m_state.m_collectionPanel.slots[StartButton(dlg.m_state.m_collectionPanel)]));
    ASSERT_TRUE(dlg.m_state.m_bPlaying);
    g.Press(Centre(dlg.m_state.m_selectionBar.slots[0]));
    g.Move(kCell);
    g.Press(kCell);
    ASSERT_EQ(LiveUnits(dlg), 1);
    // 200 less the price of 51.
    ASSERT_EQ(dlg.m_state.m_nMoney, 149);
}

// With x 6.125, y 5.375 and a size of 0.75 this gives (6.5, 5.75), the point pressed by hand where
// no shovel is shown.
Point ShovelCentre(const CKivDlg& dlg)
{
    const ShovelState& s = dlg.m_state.m_shovel;
    return {s.x + s.w / 2.0, s.y + s.h / 2.0};
}

// The two ui pictures are the shovel's, lying and lifted. They are put in the folder before the
// game opens, also for packs that leave the shovel off, so the packs differ in the ini line alone.
CKivDlg& OpenWithShovel(Game& g, const std::string& line = "shovel=1\n")
{
    g.Pictures({3, 201});
    g.folder.Picture("gameresource/gameimgs/ui_50000_50020.png");
    g.folder.Picture("gameresource/gameimgs/ui_50000_50021.png");
    return g.Open(QuietIni(line));
}

TEST(Shovel, PickedItTakesTheUnitBackForHalfItsPrice)
{
    Game g;
    CKivDlg& dlg = OpenWithShovel(g);
    ASSERT_NO_FATAL_FAILURE(StartAndPlace(g));
    ASSERT_TRUE(dlg.m_state.m_shovel.shown);
    const int lying = g.Image(dlg.m_state.m_shovel.object);
    EXPECT_GT(lying, 0) << "the shovel's picture is beside the bar";

    g.Press(ShovelCentre(dlg));
    EXPECT_TRUE(dlg.m_state.m_shovel.picked);
    EXPECT_NE(g.Image(dlg.m_state.m_shovel.object), lying) << "lifted, it shows its other picture";
    EXPECT_NE(g.Session().State().find("\"shovel\": {\"x\": 6.125, \"y\": 5.375, \"w\": 0.75, \"h\": 0.75, "
                                       "\"shown\": true, \"picked\": true}"),
              std::string::npos);

    g.Move(kCell);
    g.Press(kCell);
    EXPECT_FALSE(dlg.m_state.m_shovel.picked) << "one dig, then the shovel goes back";
    EXPECT_EQ(g.Image(dlg.m_state.m_shovel.object), lying);
    EXPECT_EQ(dlg.m_state.m_nMoney, 149 + 25) << "half of 51, rounded down";
    EXPECT_TRUE(g.Traced("PlaySoundEntry", "[20000, 35, false]")) << "the dig's sound";
    // The dig does not remove the unit at once: its slot turns into a death effect that plays the
    // single 50 ms destroy frame. The cell is therefore checked only after the ticks below.
    EXPECT_EQ(dlg.m_state.m_objects[0].code, 20000) << "the unit plays its death frames";
    g.Ticks(5);
    EXPECT_EQ(LiveUnits(dlg), 0) << "its death frames played, the unit is gone";
    EXPECT_FALSE(IsCellTaken(dlg.m_state, 2, 2)) << "the cell is free for another unit";
    EXPECT_FALSE(IsPanelBusy(dlg.m_state.m_selectionBar));
}

// Each case gets a fresh game, because a shovel or a unit left over from the one before would hide
// a failure.
TEST(Shovel, PutBackWithoutDigging)
{
    const struct Case {
        const char* name;
        void (*cancel)(Game&);
    } cases[] = {
        {"right click", [](Game& g) { g.Press(kCell, 2); }},
        {"escape", [](Game& g) { g.Session().Key("escape"); }},
        {"a click on the shovel", [](Game& g) { g.Press(ShovelCentre(g.Dialog())); }},
        {"a click on an empty cell", [](Game& g) { g.Press({4.5, 1.5}); }},
        {"a click on the cannon", [](Game& g) { g.Press({0.0, 1.0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        CKivDlg& dlg = OpenWithShovel(g);
        ASSERT_NO_FATAL_FAILURE(StartAndPlace(g));
        g.Press(ShovelCentre(dlg));
        ASSERT_TRUE(dlg.m_state.m_shovel.picked);
        // The number of sounds so far. The cancelling click must be used up by the shovel: if it
        // also reached the cannon or the field, a sound would be added.
        const size_t pressesBefore = g.run->TraceLines({"PlaySoundEntry"}).size();
        c.cancel(g);
        EXPECT_FALSE(dlg.m_state.m_shovel.picked);
        EXPECT_TRUE(dlg.m_state.m_shovel.shown);
        EXPECT_EQ(LiveUnits(dlg), 1);
        EXPECT_EQ(dlg.m_state.m_nMoney, 149);
        EXPECT_EQ(g.run->TraceLines({"PlaySoundEntry"}).size(), pressesBefore) << "no dig, no cannon shot";
        // ...and the next click plays as if the shovel had never been picked.
        g.Press(kCell);
        EXPECT_EQ(LiveUnits(dlg), 1);
        EXPECT_EQ(dlg.m_state.m_nMoney, 149);
    }
}

TEST(Shovel, APackWithoutTheKeyPlaysAsBefore)
{
    auto play = [](const std::string& line) {
        Game g;
        CKivDlg& dlg = OpenWithShovel(g, line);
        // The lambda returns a value, so the ASSERT macros, which return nothing, cannot be used
        // in it; the checks here are EXPECTs and the helper is called bare.
        StartAndPlace(g);
        g.Press({6.5, 5.75});  // where the shovel would lie
        g.Move(kCell);
        g.Press(kCell);
        g.Press({6.5, 5.75}, 2);
        g.Session().Key("escape");
        g.Ticks(20);
        EXPECT_FALSE(dlg.m_state.m_shovel.enabled);
        EXPECT_FALSE(dlg.m_state.m_shovel.shown);
        EXPECT_EQ(dlg.m_state.m_shovel.object, 0) << "no picture object was made";
        EXPECT_EQ(LiveUnits(dlg), 1);
        EXPECT_EQ(dlg.m_state.m_nMoney, 149);
        EXPECT_EQ(g.Session().State().find("\"shovel\""), std::string::npos);
        // Closing comes before the trace is read, so the calls made on the way out are compared
        // too.
        g.Session().Close();
        return g.run->TraceLines();
    };
    const auto without = play("");
    // The whole traces are compared, so a single extra or missing call with the key set to 0 fails
    // the test.
    EXPECT_EQ(play("shovel=0\n"), without);
    // Equal traces alone would also pass if both runs dug, so the absence of the dig's sound is
    // checked on its own.
    for (const std::string& line : without)
        EXPECT_EQ(line.find("[20000, 35,"), std::string::npos) << "no dig sounds: " << line;
}

}  // namespace
