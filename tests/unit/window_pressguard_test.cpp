/*
 * Checks that one left press, with its release, is kept from the game when it follows a refused
 * placement and would otherwise fire the cannon. Each case starts a fresh PressGuard, reports how
 * the previous press ended through Delivered, then asks Hold about the next input. The guard
 * carries state between these calls: Delivered sets or clears its watch and a held press uses it
 * up, so the order of calls decides the answer.
 */
#include <gtest/gtest.h>

#include "game/GameState.h"
#include "main/GameInput.h"
#include "main/PressGuard.h"

namespace {

GameInput Press(double x, double y, int16_t button = 1, GameInput::Kind kind = GameInput::Kind::Press)
{
    GameInput in;
    in.kind = kind;
    in.x = x, in.y = y, in.button = button;
    return in;
}

GameInput Release(double x, double y)
{
    return Press(x, y, 1, GameInput::Kind::Release);
}

// A game in play with its card bar shown; the tests change one thing at a time from here.
GameState Playing()
{
    GameState s;
    s.m_bPlaying = true;
    s.m_selectionBar.shown = true;
    return s;
}

TEST(PressGuard, HoldsTheOnePressThatWouldFireRightAfterARefusedPlacement)
{
    // The held cells lie in the column from x 0 to 1 and the rows from y 0 to 2. The points at 1.5
    // across and 2.5 up fall just outside, and -0.5 is the cannon's own place.
    const struct { const char* what; Refusal before; double x, y; int16_t button; bool held; } cases[] = {
        {"a taken cell, then the cell by the cannon", Refusal::TakenCell, 0.5, 1.5, 1, true},
        {"outside the columns, then the lower cell", Refusal::OutsideColumns, 0.5, 0.5, 1, true},
        {"no refusal before", Refusal::None, 0.5, 1.5, 1, false},
        {"a card too dear is no dropped card", Refusal::Money, 0.5, 1.5, 1, false},
        {"a cool-down neither", Refusal::CoolDown, 0.5, 1.5, 1, false},
        {"the cannon itself fires as asked", Refusal::TakenCell, -0.5, 1.5, 1, false},
        {"a cell outside the cannon's zone", Refusal::TakenCell, 1.5, 1.5, 1, false},
        {"above the zone", Refusal::TakenCell, 0.5, 2.5, 1, false},
        {"a right press", Refusal::TakenCell, 0.5, 1.5, 2, false},
    };
    for (const auto& c : cases) {
        const GameState s = Playing();
        PressGuard guard;
        guard.Delivered(c.before);
        EXPECT_EQ(guard.Hold(s, Press(c.x, c.y, c.button)), c.held) << c.what;
        // A release that came through without its press would reach the game alone, so both share
        // one answer.
        EXPECT_EQ(guard.Hold(s, Release(c.x, c.y)), c.held) << c.what << ": its release goes with it";
        // Once only: the next press reaches the game.
        EXPECT_FALSE(guard.Hold(s, Press(c.x, c.y, c.button))) << c.what;
        EXPECT_FALSE(guard.Hold(s, Release(c.x, c.y))) << c.what;
    }
}

TEST(PressGuard, LetsThroughWhatCannotFire)
{
    // Takes the state by value and makes a new guard, so the answer depends on the given state
    // alone.
    auto held = [](GameState s) {
        PressGuard guard;
        guard.Delivered(Refusal::TakenCell);
        return guard.Hold(s, Press(0.5, 1.5));
    };
    GameState betweenPasses = Playing();
    betweenPasses.m_bPlaying = false;
    EXPECT_FALSE(held(betweenPasses));
    GameState shovel = Playing();
    shovel.m_shovel.picked = true;
    EXPECT_FALSE(held(shovel));
    // A hungry unit in the cell: the press refills it, as the player meant.
    GameState hungry = Playing();
    ObjectRecord unit;
    unit.x1 = 0, unit.y1 = 1, unit.x2 = 1, unit.y2 = 2;
    // No beats left but a price for food: this is what makes the unit hungry. Its rectangle, 0 to
    // 1 by 1 to 2, contains the press at 0.5, 1.5.
    unit.beattimes = 0, unit.eatstar = 25;
    hungry.m_objects.push_back(unit);
    EXPECT_FALSE(held(hungry));
    // A fed unit there would let the press fire: it is held.
    hungry.m_objects[0].beattimes = 3;
    EXPECT_TRUE(held(hungry));
}

TEST(PressGuard, ADeliveredPressEndsTheWatch)
{
    const GameState s = Playing();
    PressGuard guard;
    guard.Delivered(Refusal::TakenCell);
    guard.Delivered(Refusal::None);  // the player clicked elsewhere first
    EXPECT_FALSE(guard.Hold(s, Press(0.5, 1.5)));
}

}  // namespace
