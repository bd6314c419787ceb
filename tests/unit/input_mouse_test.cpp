// The mouse rules beyond the panels: skipping the opening, the visitor and
// its cursors, refilling a hungry unit, firing the cannon and catching the
// bonus item.
#include <gtest/gtest.h>

#include "field/CardOps.h"
#include "field/Panels.h"
#include "scenario/pass_game.h"

namespace {

using passgame::Centre;
using passgame::Game;

// The refill test relies on beattimes=4 here: it is the value a fed unit goes back to.
constexpr const char* kIni =
    "[c3]\ncreatestar=10\ncreatetime=1\nbeattimes=4\neatstar=5\n"
    "[pass1]\ng1=3_400_1_10\n"
    "[setting]\ngetanimal=_3\nmoney=100\n";

// A game in play with card 3 in the first bar slot.
CKivDlg& Playing(Game& g)
{
    g.Pictures({3});
    CKivDlg& dlg = g.Open(kIni);
    // This press picks the card, which then flies to the bar; the ten ticks let it land before the
    // second press, after which the game is in play.
    g.Press(Centre(dlg.m_state.m_collectionPanel.slots[1]));
    g.Ticks(10);
    g.Press(Centre(dlg.m_state.m_collectionPanel.slots[2]));
    EXPECT_TRUE(dlg.m_state.m_bPlaying);
    return dlg;
}

// Counts over the whole run so far, not since the last press, so the same number twice means
// nothing new was played. args is matched as plain text and must follow the trace's spacing.
size_t Count(Game& g, const std::string& op, const std::string& args)
{
    size_t n = 0;
    for (const auto& line : g.run->TraceLines({op}))
        if (line.find("\"args\": " + args) != std::string::npos)
            ++n;
    return n;
}

TEST(InputMouse, PressDuringTheOpeningJumpsToItsLastPictures)
{
    Game g;
    g.folder.Write("test.ini", "");
    g.run = std::make_unique<fixture::Run>(g.folder);
    CKivDlg& dlg = g.Dialog();
    dlg.m_state.m_nOpeningFrame = 10;
    g.Session().Press(5, 5);
    EXPECT_EQ(dlg.m_state.m_nOpeningFrame, 47);
    // Both kinds of call are read as one sequence: entries 4, 5 and 11 are stopped first and 11 is
    // started after that, so the stop does not cut off the new sound.
    const auto sounds = g.run->TraceLines({"StopSoundEntry", "PlaySoundEntry"});
    ASSERT_EQ(sounds.size(), 4u);
    EXPECT_NE(sounds[0].find("\"args\": [4]"), std::string::npos);
    EXPECT_NE(sounds[1].find("\"args\": [5]"), std::string::npos);
    EXPECT_NE(sounds[2].find("\"args\": [11]"), std::string::npos);
    EXPECT_NE(sounds[3].find("\"args\": [20000, 11, true]"), std::string::npos);

    g.Session().Press(5, 5);
    EXPECT_EQ(dlg.m_state.m_nOpeningFrame, 47);
    EXPECT_EQ(g.run->TraceLines({"PlaySoundEntry"}).size(), 1u);
}

TEST(InputMouse, EveryPressInsideTheVisitorPaysTwo)
{
    Game g;
    // Its "hit" picture keeps it on screen; without one it would vanish.
    g.folder.Picture("gameresource/gameimgs/v_70000_70005.png");
    CKivDlg& dlg = Playing(g);
    // The rectangle is given twice, to the picture and to the state's bounds, and both say x from
    // 4 to 5 and y from 2 to 3.
    dlg.m_state.m_nVisitorObj = dlg.m_ctrlDraw.AddImageObject(4, 2, 2, 5, 3, 2, 1);
    dlg.m_state.m_fVisitorX1 = 4, dlg.m_state.m_fVisitorY1 = 2, dlg.m_state.m_fVisitorX2 = 5, dlg.m_state.m_fVisitorY2 = 3;
    const int32_t money = dlg.m_state.m_nMoney;

    g.Press({7.5, 2.5});  // outside: the sound and the cursor, no money
    EXPECT_EQ(dlg.m_state.m_nMoney, money);
    EXPECT_EQ(Count(g, "PlaySoundEntry", "[20000, 13, false]"), 1u);
    EXPECT_EQ(dlg.m_ctrlDraw.Scene().cursorPath, ".\\gameresource\\cur\\cursor2.cur");
    EXPECT_TRUE(dlg.m_state.m_bVisitorCursor);

    g.Press({4.5, 2.5});
    g.Press({4.5, 2.5});
    EXPECT_EQ(dlg.m_state.m_nMoney, money + 4);
    EXPECT_EQ(Count(g, "PlaySoundEntry", "[20000, 15, false]"), 2u);

    g.Session().Release(4.5, 2.5);
    EXPECT_EQ(dlg.m_ctrlDraw.Scene().cursorPath, ".\\gameresource\\cur\\cursor1.cur");
    // Moving off the visitor shows cursor3 and clears the flag; moving back on sets it and shows
    // cursor1. The left bound is strict: x 4.0 is still off, 4.1 is on.
    g.Move({7.5, 2.5});
    EXPECT_EQ(dlg.m_ctrlDraw.Scene().cursorPath, ".\\gameresource\\cur\\cursor3.cur");
    EXPECT_FALSE(dlg.m_state.m_bVisitorCursor);
    g.Move({4.0, 2.5});  // on its edge: still off it
    EXPECT_FALSE(dlg.m_state.m_bVisitorCursor);
    g.Move({4.1, 2.5});
    EXPECT_TRUE(dlg.m_state.m_bVisitorCursor);
    EXPECT_EQ(dlg.m_ctrlDraw.Scene().cursorPath, ".\\gameresource\\cur\\cursor1.cur");
}

TEST(InputMouse, HungryUnitIsRefilledEvenWhenTheMoneyFallsShort)
{
    Game g;
    CKivDlg& dlg = Playing(g);
    g.Press(Centre(dlg.m_state.m_selectionBar.slots[0]));
    g.Move({2.5, 2.5});
    g.Press({2.5, 2.5});
    // Ends the test if nothing was placed, since the reference below needs a first object.
    ASSERT_EQ(dlg.m_state.m_objects.size(), 1u);
    ObjectRecord& unit = dlg.m_state.m_objects[0];
    // An empty unit that costs 5 to feed meets 3 of money: the whole 3 is taken, the money stops
    // at 0 rather than -2, and the unit still gets its full 4.
    unit.beattimes = 0;
    unit.eatstar = 5;
    unit.hungryShown = 1;
    dlg.m_state.m_nMoney = 3;

    g.Press({2.5, 2.5});
    EXPECT_EQ(dlg.m_state.m_nMoney, 0);
    EXPECT_EQ(unit.beattimes, 4);
    EXPECT_EQ(unit.hungryShown, 0);
    EXPECT_EQ(Count(g, "PlaySoundEntry", "[20000, 2, false]"), 1u);

    // Fed already: a second press is no refill.
    g.Press({2.5, 2.5});
    EXPECT_EQ(Count(g, "PlaySoundEntry", "[20000, 2, false]"), 1u);
}

TEST(InputMouse, CannonFiresFromItsZoneUnlessThePressDroppedACard)
{
    Game g;
    CKivDlg& dlg = Playing(g);
    const std::string fire = "[20000, 13, false]";

    // Dropping the picked card on the zone places a unit and does not fire.
    g.Press(Centre(dlg.m_state.m_selectionBar.slots[0]));
    g.Move({0.5, 1.5});
    g.Press({0.5, 1.5});
    EXPECT_EQ(dlg.m_state.m_objects.size(), 1u);
    EXPECT_EQ(Count(g, "PlaySoundEntry", fire), 0u);
    // The flag is down again once the dropping press is over, and the next press on the same spot
    // fires, though a unit was just placed there.
    EXPECT_FALSE(dlg.m_state.m_bClickUsed);

    g.Press({0.5, 1.5});
    EXPECT_EQ(Count(g, "PlaySoundEntry", fire), 1u);
    // A press at x 1 or -1, or at y 0 or 2, already counts as outside, so the total stays at the
    // one shot fired before.
    const struct { double x, y; } outside[] = {{1.0, 1.5}, {-1.0, 1.5}, {0.5, 0.0}, {0.5, 2.0}};
    for (const auto& p : outside)
        g.Press({p.x, p.y});
    EXPECT_EQ(Count(g, "PlaySoundEntry", fire), 1u);
}

TEST(InputMouse, BonusItemIsCaughtWithinOneUnitOfItsCentre)
{
    Game g;
    CKivDlg& dlg = Playing(g);
    dlg.m_state.m_bonusItem.present = true;
    dlg.m_state.m_bonusItem.phase = 0;
    dlg.m_state.m_bonusItem.cx = 3.375f, dlg.m_state.m_bonusItem.cy = 4.375f;

    // y 3.374 is 1.001 from the centre and misses; 3.375 is exactly 1 away and counts, so the
    // limit is inclusive. 3.375 and 4.375 are exact in binary, so this edge does not hang on
    // rounding.
    g.Press({3.375, 3.374});
    EXPECT_EQ(dlg.m_state.m_bonusItem.phase, 0);
    g.Press({3.375, 3.375});
    EXPECT_EQ(dlg.m_state.m_bonusItem.phase, 1);
    dlg.m_state.m_bonusItem.phase = 3;  // opening: a click changes nothing
    g.Press({3.375, 4.375});
    EXPECT_EQ(dlg.m_state.m_bonusItem.phase, 3);
}

TEST(InputMouse, RightPressWhileACardFliesDoesNothing)
{
    Game g;
    g.Pictures({3});
    CKivDlg& dlg = g.Open(kIni);
    g.Press(Centre(dlg.m_state.m_collectionPanel.slots[1]));
    ASSERT_TRUE(IsPanelBusy(dlg.m_state.m_collectionPanel));
    // The 2 makes this a right press. It must neither end the flight nor drop the pick: ten ticks
    // later the card is in the bar.
    g.Press({3.0, 3.0}, 2);
    EXPECT_TRUE(IsPanelBusy(dlg.m_state.m_collectionPanel));
    EXPECT_EQ(PickedKind(dlg.m_state.m_collectionPanel), 3);
    g.Ticks(10);
    EXPECT_EQ(dlg.m_state.m_selectionBar.slots[0].kind, 3);
}

}  // namespace
