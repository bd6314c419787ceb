/*
 * Checks how a creature acts from step to step: it refills its frame list, plays it, walks,
 * pauses, attacks, goes hungry and dies. Tests set up a kind, place objects of it and call
 * StepOnly once per tick. With a timeunit of 0 a creature steps at each tick, and each step counts
 * 50 ms of frame time. Refilling an empty list takes a step of its own, so a walk starts in the
 * second step unless a test puts frames in by hand.
 */
#include <gtest/gtest.h>

#include "field/CreatureStep.h"
#include "field/ObjectPool.h"
#include "field_world.h"

using fieldtest::Frames;
using fieldtest::Int;
using fieldtest::World;

namespace {

// A walker of code 201 that steps at every tick and is nobody's enemy.
ObjectRecord& Walker(World& w, float speed, float vx)
{
    // Kind values must be set before Place, which hands them to the new object; the returned
    // reference lets a test add more of them first.
    ObjectRecord& k = w.Kind(201);
    k.movetype = 1;
    k.antibeat = 5;
    k.speed = speed;
    k.vector[0] = vx;
    k.normal = Frames({{50, 0, 1}});
    return k;
}

// The refill stores the normal frames in reverse because a step plays the last entry of the list.
// A picture is shown when its frame ends, so the 100 ms frame, begun at tick 3, appears at tick 4.
TEST(FieldCreatureRefill, NormalFramesPlayFromTheirFirstEntry)
{
    World w;
    ObjectRecord& k = w.Kind(202);
    k.antibeat = 5;
    k.normal = Frames({{50, 0, 1}, {100, 0, 2}});
    const int32_t key1 = w.Image(202, 1), key2 = w.Image(202, 2);
    const int u = w.Place(202, 7, 0, -1);
    const int32_t id = w.at(u).objectId;
    w.StepOnly();  // refill
    EXPECT_EQ(w.at(u).frames, Frames({{100, 0, 2}, {50, 0, 1}}));
    w.StepOnly();  // the 50 ms frame ends at once
    EXPECT_EQ(w.at(u).frames, Frames({{100, 0, 2}}));
    w.StepOnly();  // the 100 ms frame needs two frame steps
    EXPECT_EQ(w.at(u).frames, Frames({{100, 50, 2}}));
    w.StepOnly();
    EXPECT_TRUE(w.at(u).frames.empty());
    const std::vector<std::pair<int, int32_t>> expected = {{2, key1}, {4, key2}};
    EXPECT_EQ(w.ImagesShown(id), expected);
}

// Steps 1 and 3 refill; steps 2 and 4 finish the 50 ms frame and move. That gives start, once,
// once, twice.
TEST(FieldCreatureWalk, MovesOnlyInStepsThatFinishAFrame)
{
    World w;
    Walker(w, 0.1f, -1);
    const int e = w.Place(201, 7, 1, 1);
    const float start = w.at(e).x1;
    std::vector<float> x1s;
    for (int t = 0; t < 4; ++t) {
        w.StepOnly();
        x1s.push_back(w.at(e).x1);
    }
    // Repeats the arithmetic with the product in double and the sum rounded to float, so the
    // comparison can be exact.
    const float once = static_cast<float>(start + static_cast<double>(0.1f) * -1.0f);
    const float twice = static_cast<float>(once + static_cast<double>(0.1f) * -1.0f);
    EXPECT_EQ(x1s, (std::vector<float>{start, once, once, twice}));
    // The rectangle goes to the control only in a step that finished a frame.
    const auto rects = w.CallsOf("SetObjectRect");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].tick, 2);
    EXPECT_EQ(rects[1].tick, 4);
}

TEST(FieldCreatureWalk, ProductInDoublePrecisionStoredAsFloat)
{
    World w;
    Walker(w, 0.7f, 0.9f);
    const int e = w.Place(201, 3.1f, 1, 1);
    w.at(e).frames = Frames({{50, 0, 1}});
    w.StepOnly();
    // 3.1f + 0.7f * 0.9f: rounding the product to float first would give 3.73000002.
    EXPECT_EQ(w.at(e).x1, 3.72999978f);
    EXPECT_NE(w.at(e).x1, 3.1f + 0.7f * 0.9f);
}

// The pause runs down by 50 only in steps that finish a frame; the refill in between leaves it at
// 50. Since the beat style is empty, that refill brings no frame, and the test supplies one itself
// to let the pause end.
TEST(FieldCreatureWalk, PauseHoldsTheWalkForItsMilliseconds)
{
    World w;
    Walker(w, 0.5f, -1);
    const int e = w.Place(201, 7, 1, 1);
    w.at(e).pauseMs = 100;
    w.at(e).frames = Frames({{50, 0, 1}});
    w.StepOnly();  // finishes a frame, pause 100 -> 50, no move
    EXPECT_EQ(w.at(e).pauseMs, 50);
    EXPECT_EQ(w.at(e).x1, 7.0f);
    w.StepOnly();  // refill while paused: own beat style, which is empty
    EXPECT_TRUE(w.at(e).frames.empty());
    w.at(e).frames = Frames({{50, 0, 1}});
    w.StepOnly();  // pause 50 -> 0, no move
    EXPECT_EQ(w.at(e).pauseMs, 0);
    EXPECT_EQ(w.at(e).x1, 7.0f);
    w.StepOnly();  // refill with normal frames
    w.StepOnly();  // moves
    EXPECT_EQ(w.at(e).x1, 6.5f);
}

// The beat style is loaded in list order, whereas normal frames are stored reversed.
TEST(FieldCreaturePaused, RefillLoadsItsOwnBeatStyle)
{
    World w;
    ObjectRecord& k = Walker(w, 0.5f, -1);
    k.beatstyle = Frames({{50, 0, 61}, {50, 0, 62}});
    const int e = w.Place(201, 7, 1, 1);
    w.at(e).pauseMs = 100;
    w.StepOnly();
    EXPECT_EQ(w.at(e).frames, Frames({{50, 0, 61}, {50, 0, 62}}));
}

// The step takes x1 from 0.1 to about -0.05, so it is set to 0, while x2 and cx keep their moved
// values, about 0.95 and 0.45. Timer 7 is started beforehand so that its stop can be seen;
// afterwards timer 4 is the sole one running.
TEST(FieldCreatureLoss, OnlyX1IsPutBackOnTheLine)
{
    World w;
    Walker(w, 0.15f, -1);
    const int e = w.Place(201, 0.1f, 2, -1);
    w.at(e).frames = Frames({{50, 0, 1}});
    w.d().SetTimer(7, 50);
    w.trace.calls.clear();
    w.StepOnly();
    const ObjectRecord& o = w.at(e);
    EXPECT_EQ(o.x1, 0.0f);
    EXPECT_EQ(o.x2, static_cast<float>(1.1f + static_cast<double>(0.15f) * -1.0f));
    EXPECT_EQ(o.cx, static_cast<float>(0.6f + static_cast<double>(0.15f) * -1.0f));
    EXPECT_TRUE(w.d().m_state.m_bLossRunning);
    EXPECT_FALSE(w.timers.IsRunning(7));
    ASSERT_EQ(w.timers.Running().size(), 1u);
    EXPECT_EQ(w.timers.Running()[0].id, 4);
    EXPECT_EQ(w.timers.Running()[0].due, 100);
    EXPECT_TRUE(w.CallsOf("SetObjectRect").empty());  // the lost step ends before the rectangle
}

// A unit without a weapon list picks its picture at each step: key 81 with an enemy in range, key
// 0 without. From cx 1.5 a range of 2 ends at 3.5, so x1 3.6 is outside. The generator that has
// not advanced shows that no attack was started.
TEST(FieldCreatureNoWeapon, SwitchesBetweenKey0AndKey81)
{
    World w;
    ObjectRecord& u = w.Kind(12);
    u.antibeat = 5;
    u.beattimes = 3;
    u.attackbnd = 2;
    u.normal = Frames({{50, 0, 1}});
    u.beataction = Frames({{50, 0, 5}});
    ObjectRecord& en = w.Kind(206);
    en.antibeat = 5;
    const int32_t idle = w.Image(12, 0), ready = w.Image(12, 81);
    const int unit = w.Place(12, 1, 1, 1);
    const int enemy = w.Place(206, 5, 1, -1);
    w.at(enemy).isFree = 1;  // out of the way at first
    w.trace.calls.clear();
    w.StepOnly();
    w.at(enemy).isFree = 0;
    w.at(enemy).x1 = 3.4f;  // |1.5 - 3.4| = 1.9 <= 2
    w.StepOnly();
    w.at(enemy).x1 = 3.6f;
    w.StepOnly();
    const std::vector<std::pair<int, int32_t>> expected = {{1, idle}, {2, ready}, {3, idle}};
    EXPECT_EQ(w.ImagesShown(w.at(unit).objectId), expected);
    EXPECT_TRUE(w.at(unit).frames.empty());  // never animates
    EXPECT_EQ(w.at(unit).attackState, 0);
    EXPECT_EQ(w.d().m_state.m_rng, World::Advanced(0));
}

// This kind has no weapon either, yet it walks: the first step refills, the second moves it from 7
// to 6.5.
TEST(FieldCreatureNoWeapon, AnEnemyCodeAbove200WalksAndAnimates)
{
    World w;
    Walker(w, 0.5f, -1);
    const int e = w.Place(201, 7, 1, -1);
    w.StepOnly();
    w.StepOnly();
    EXPECT_EQ(w.at(e).x1, 6.5f);
}

// The draw is scaled to the list length: 0.8147 * 3 = 2.44 gives index 2, which is key 42. An
// empty beataction still uses up one draw, so the generator advances by one in all three cases.
TEST(FieldCreatureAttack, StartDrawsOneFrameOfBeataction)
{
    // The fresh generator's first output, 3499211612, is 0.8147 of 2^32:
    // frame 0 of one, frame 2 of three.
    const struct {
        int n;
        int k;
    } cases[] = {{0, 0}, {1, 0}, {3, 2}};
    for (const auto [n, k] : cases) {
        World w;
        ObjectRecord& u = w.Kind(3);
        u.antibeat = 5;
        u.beattimes = 3;
        u.attackbnd = 5;
        u.weaponspeed = 1;
        u.weapon = Frames({{50, 0, 10001}});
        for (int f = 0; f < n; ++f)
            u.beataction.push_back({50, 0, 40 + f});
        u.normal = Frames({{50, 0, 1}});
        u.frames = Frames({{50, 0, 1}});  // cleared at the attack start
        ObjectRecord& en = w.Kind(206);
        en.antibeat = 5;
        const int unit = w.Place(3, 1, 1, 1);
        w.Place(206, 4, 1, -1);
        w.StepOnly();
        EXPECT_EQ(w.d().m_state.m_rng, World::Advanced(1)) << n;
        EXPECT_EQ(w.at(unit).attackState, 1);
        if (n == 0) {
            EXPECT_TRUE(w.at(unit).frames.empty());
        } else {
            EXPECT_EQ(w.at(unit).frames, Frames({{50, 0, 40 + k}})) << n;
        }
        EXPECT_EQ(w.pool().size(), 2u);  // nothing fired yet
    }
}

// With beattimes 0 the enemy in range is ignored, and key 51 replaces the normal frame. Its
// duration is the timeunit, 0, so step 2 ends it and step 3 loads it again; hungryShown holds back
// a second sound.
TEST(FieldCreatureAttack, NoAttackWithoutAttacksLeftAndTheHungryFrame)
{
    World w;
    ObjectRecord& u = w.Kind(3);
    u.antibeat = 5;
    u.beattimes = 0;
    u.eatstar = 25;
    u.timeunit = 0;
    u.attackbnd = 5;
    u.weaponspeed = 1;
    u.weapon = Frames({{50, 0, 10001}});
    u.beataction = Frames({{50, 0, 40}});
    u.normal = Frames({{50, 0, 1}});
    ObjectRecord& en = w.Kind(206);
    en.antibeat = 5;
    const int unit = w.Place(3, 1, 1, 1);
    w.Place(206, 4, 1, -1);
    w.StepOnly();
    EXPECT_EQ(w.at(unit).attackState, 0);
    EXPECT_EQ(w.at(unit).hungryShown, 1);
    EXPECT_EQ(w.at(unit).frames, Frames({{0, 0, 51}}));  // one frame of its timeunit
    w.StepOnly();  // the frame ends
    w.StepOnly();  // hungry again, no second sound
    EXPECT_EQ(w.at(unit).frames, Frames({{0, 0, 51}}));
    EXPECT_EQ(w.d().m_state.m_rng, World::Advanced(0));
    const auto sounds = w.CallsOf("PlaySoundEntry");
    ASSERT_EQ(sounds.size(), 1u);  // the hungry sound plays once until the unit is refilled
    EXPECT_EQ(Int(sounds[0].args[0]), 20000);
    EXPECT_EQ(Int(sounds[0].args[1]), 3);
}

// A creature at exactly 0 neither dies nor acts: three steps leave its position and its 50 ms
// frame as they were. Below zero it dies as its own killer.
TEST(FieldCreatureDeath, BelowZeroDiesAtItsOwnStepZeroIsFrozen)
{
    World w;
    ObjectRecord& k = Walker(w, 0.5f, -1);
    k.destroy = Frames({{50, 0, 7}});
    k.bombtimeunit = 150;
    const int dying = w.Place(201, 7, 1, -1);
    const int frozen = w.Place(201, 7, 2, -1);
    w.at(dying).antibeat = -1;
    w.at(frozen).antibeat = 0;
    w.at(frozen).frames = Frames({{50, 0, 1}});
    for (int t = 0; t < 3; ++t)
        w.StepOnly();
    EXPECT_EQ(w.at(dying).code, 20000);
    EXPECT_EQ(w.at(dying).timeunit, 150);  // its own bombtimeunit
    EXPECT_EQ(w.at(frozen).code, 201);
    EXPECT_EQ(w.at(frozen).x1, 7.0f);
    EXPECT_EQ(w.at(frozen).frames, Frames({{50, 0, 1}}));
}

}  // namespace
