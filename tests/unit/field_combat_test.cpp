/*
 * Checks the combat rules on hand-built records: who may attack, who blocks the way, how hit
 * points fall, how a hit changes the frames and how a dead object turns into an effect. A test
 * fills the pool of a World through Put, calls a combat function with pool indices or an id, and
 * reads the same records back. No tick loop runs, so a result comes from the called function
 * alone. Sides 1 and -1 oppose each other; code 10000 is a shot, 20000 a strike or an explosion.
 */
#include <gtest/gtest.h>

#include "field/Combat.h"
#include "field/Weapons.h"
#include "field_world.h"

using fieldtest::Frames;
using fieldtest::World;

namespace {

// Puts a record straight into the pool (no kind table, no picture object).
int Put(World& w, ObjectRecord o)
{
    // The counter lives across tests and hands out ids from 501 up; the ids that tests here choose
    // themselves stay below 500, clear of it.
    static int32_t nextId = 500;
    if (o.objectId == 0)
        o.objectId = ++nextId;
    // The centre is derived here and overwrites what the caller set, so a test that needs an exact
    // cx must assign it after Put.
    o.cx = (o.x1 + o.x2) / 2;
    o.cy = (o.y1 + o.y2) / 2;
    w.pool().push_back(o);
    return static_cast<int>(w.pool().size()) - 1;
}

ObjectRecord Box(int32_t code, int32_t side, float x1, float y1, float x2, float y2)
{
    ObjectRecord o;
    o.code = code;
    o.friend_ = side;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    o.antibeat = 10;
    return o;
}

// CanAttack picks the shape of its reach by the number of entries in weapondirnum, so the reach
// test varies only that count. The direction codes run from 1 to 8, with one shot each.
ObjectRecord Shooter(int directions)
{
    ObjectRecord a = Box(3, 1, 2, 1, 3, 2);  // cx 2.5, cy 1.5
    a.attackbnd = 3;
    a.beattimes = 5;
    for (int d = 0; d < directions; ++d)
        a.weapondirnum.push_back({1 + d % 8, 1, 0});
    return a;
}

struct ReachCase {
    const char* what;
    int directions;
    // Corner of a 1 by 1 target; reach is measured to this corner, not to the target's centre.
    float jx1, jy1;
    bool expected;
};

// With one or three directions the unit's cy 1.5 must lie within the target's y1 to y2, and |2.5 -
// x1| may be at most 3, on either side. With six or eight, the straight distance from (2.5, 1.5)
// to the corner must be below 3, so the limit itself fails. Four and five directions reach
// nothing, even half a cell away.
TEST(FieldCombatCanAttack, ReachByLineOfFireAndByCircle)
{
    const ReachCase cases[] = {
        {"lane, exactly at range 3", 1, 5.5f, 1.0f, true},
        {"lane, just past range (3.0001)", 1, 5.5001f, 1.0f, false},
        {"lane, behind the unit within range", 1, -0.5f, 1.0f, true},
        {"out of the lane (y1 1.6 above cy 1.5)", 1, 5.5f, 1.6f, false},
        {"lane edge: y2 of target equals cy", 3, 4.0f, 0.5f, true},
        {"circle: distance exactly 3 is not below 3", 8, 5.5f, 1.5f, false},
        {"circle: distance 2.9 is in reach", 8, 5.4f, 1.5f, true},
        {"circle reaches out of the lane", 6, 2.5f, 3.0f, true},
        {"four directions never reach", 4, 3.0f, 1.0f, false},
        {"five directions never reach", 5, 3.0f, 1.0f, false},
    };
    for (const ReachCase& c : cases) {
        World w;
        const int a = Put(w, Shooter(c.directions));
        Put(w, Box(201, -1, c.jx1, c.jy1, c.jx1 + 1, c.jy1 + 1));
        EXPECT_EQ(CanAttack(w.d().m_state, a), c.expected) << c.what;
    }
}

// The target's x1 4 is 1.5 from the unit's cx 2.5 and in its lane, so the one field a row changes
// decides the result.
TEST(FieldCombatCanAttack, WhoCountsAsATarget)
{
    struct Case {
        const char* what;
        int32_t code, side;
        uint8_t isFree;
        int32_t beattimes;
        bool expected;
    };
    const Case cases[] = {
        {"an enemy creature", 201, -1, 0, 5, true},
        {"the same side", 201, 1, 0, 5, false},
        {"a free slot", 201, -1, 1, 5, false},
        {"a shot of the other side (code 10000)", 10000, -1, 0, 5, false},
        {"code 9999 still counts", 9999, -1, 0, 5, true},
        {"code 0 does not", 0, -1, 0, 5, false},
        {"no attacks left", 201, -1, 0, 0, false},
    };
    for (const Case& c : cases) {
        World w;
        ObjectRecord a = Shooter(1);
        a.beattimes = c.beattimes;
        const int ai = Put(w, a);
        ObjectRecord j = Box(c.code, c.side, 4, 1, 5, 2);
        j.isFree = c.isFree;
        Put(w, j);
        EXPECT_EQ(CanAttack(w.d().m_state, ai), c.expected) << c.what;
    }
}

// A live record of code 10000 or 20000 whose ownerId is the unit's objectId holds back the next
// attack. The enemy stays in reach throughout, so the results turn on the second record alone.
TEST(FieldCombatCanAttack, NoNewAttackWhileOwnShotOrStrikeIsInPlay)
{
    World w;
    const int a = Put(w, Shooter(1));
    Put(w, Box(201, -1, 4, 1, 5, 2));
    ObjectRecord shot = Box(10000, 1, 8, 4, 9, 5);
    shot.ownerId = w.at(a).objectId;
    const int s = Put(w, shot);
    EXPECT_FALSE(CanAttack(w.d().m_state, a));
    w.at(s).code = 20000;  // a strike or an explosion of its own
    EXPECT_FALSE(CanAttack(w.d().m_state, a));
    w.at(s).isFree = 1;
    EXPECT_TRUE(CanAttack(w.d().m_state, a));
    w.at(s).isFree = 0;
    w.at(s).code = 201;  // not a weapon: an object that happens to carry the id
    EXPECT_TRUE(CanAttack(w.d().m_state, a));
}

// A blocker is an opponent with hit points above zero whose cx is at most about 0.8 away on either
// side: 4.7 - 4.0 = 0.7 blocks, 4.7 - 3.8 = 0.9 does not. Rectangles that merely touch, 0..1 and
// 1..2, are in different lanes.
TEST(FieldCombatFindBlocker, DistanceLaneAndHitPoints)
{
    struct Case {
        const char* what;
        float jcx;
        float jy1;
        int8_t antibeat;
        int32_t code;
        bool blocks;
    };
    const Case cases[] = {
        {"0.7 apart", 4.0f, 0.0f, 1, 12, true},
        {"0.9 apart", 3.8f, 0.0f, 1, 12, false},
        {"4.7 - 3.9 in float lies just under 0.8", 3.9f, 0.0f, 1, 12, true},
        {"in front of it on the right side", 5.4f, 0.0f, 1, 12, true},
        {"dead at 0 hit points", 4.0f, 0.0f, 0, 12, false},
        {"other lane", 4.0f, 1.0f, 1, 12, false},
        {"a shot does not block", 4.0f, 0.0f, 1, 10000, false},
        {"code 9999 blocks", 4.0f, 0.0f, 1, 9999, true},
    };
    for (const Case& c : cases) {
        World w;
        ObjectRecord a = Box(201, -1, 4.2f, 0, 5.2f, 1);
        const int ai = Put(w, a);
        // Put computes (4.2f + 5.2f) / 2, which may round differently from 4.7f. The row at 3.9
        // depends on such rounding, so both centres are written as literals.
        w.at(ai).cx = 4.7f;
        ObjectRecord j = Box(c.code, 1, c.jcx - 0.5f, c.jy1, c.jcx + 0.5f, c.jy1 + 1);
        j.antibeat = c.antibeat;
        const int ji = Put(w, j);
        w.at(ji).cx = c.jcx;
        EXPECT_EQ(FindBlocker(w.d().m_state, ai), c.blocks ? ji : -1) << c.what;
    }
}

// The search stops at the first match, not the nearest: index 2 is 0.2 away from the unit's cx
// 4.5, index 3 sits exactly on it and still loses.
TEST(FieldCombatFindBlocker, FirstMatchInPoolOrder)
{
    World w;
    const int a = Put(w, Box(201, -1, 4, 0, 5, 1));
    Put(w, Box(12, -1, 4, 0, 5, 1));  // same side: skipped
    const int first = Put(w, Box(12, 1, 4.2f, 0, 5.2f, 1));
    Put(w, Box(12, 1, 4, 0, 5, 1));
    EXPECT_EQ(FindBlocker(w.d().m_state, a), first);
}

// The subtraction is not clamped at zero, so 3 - 5 stays -2, and a negative damage adds: 10 + 56 =
// 66. The return value is the pool index of the object hit, or -1 when the id is not found.
TEST(FieldCombatHits, EightBitHitPoints)
{
    struct Case {
        int8_t antibeat, damage, after;
    };
    const Case cases[] = {
        {3, 3, 0},
        {3, 5, -2},
        {10, -56, 66},      // a beat of 200 reads as -56 and heals
        {-128, 1, 127},     // wraps in 8 bits
        {100, -100, -56},   // 200 wraps to -56
    };
    for (const Case& c : cases) {
        World w;
        ObjectRecord o = Box(12, 1, 0, 0, 1, 1);
        o.antibeat = c.antibeat;
        o.objectId = 77;
        Put(w, o);
        EXPECT_EQ(HitObjectById(w.d(), 77, c.damage), 0);
        // Without the casts a stream would print an int8_t as a character.
        EXPECT_EQ(w.at(0).antibeat, c.after) << int(c.antibeat) << " - " << int(c.damage);
    }
    World w;
    EXPECT_EQ(HitObjectById(w.d(), 77, 3), -1);
}

// A free slot still carries its old id, so the search has to skip it; otherwise index 0 would take
// the hit.
TEST(FieldCombatHits, HitObjectByIdTakesTheFirstLiveObject)
{
    World w;
    ObjectRecord freed = Box(12, 1, 0, 0, 1, 1);
    freed.objectId = 9;
    freed.isFree = 1;
    Put(w, freed);
    ObjectRecord effect = Box(20000, 1, 0, 0, 1, 1);  // not a creature: still hit
    effect.objectId = 9;
    Put(w, effect);
    EXPECT_EQ(HitObjectById(w.d(), 9, 4), 1);
    EXPECT_EQ(w.at(0).antibeat, 10);
    EXPECT_EQ(w.at(1).antibeat, 6);
}

// MeleeHit kills as soon as 3 - 3 leaves 0. StrikeArea makes the same subtraction but leaves the
// code alone, so the unit stays a creature with 0 hit points.
TEST(FieldCombatMelee, BiteOfThreeKillsAtThreeStrikeOfThreeLeavesZeroAlive)
{
    World w;
    ObjectRecord unit = Box(12, 1, 3, 0, 4, 1);
    unit.antibeat = 3;
    unit.objectId = 40;
    unit.destroy = Frames({{50, 0, 9}, {100, 0, 8}});
    // Differs from the biter's 150, so the timeunit check shows whose value was taken.
    unit.bombtimeunit = 999;
    const int u = Put(w, unit);
    ObjectRecord enemy = Box(201, -1, 3.5f, 0, 4.5f, 1);
    enemy.beat = 3;
    enemy.targetId = 40;
    enemy.bombtimeunit = 150;
    const int e = Put(w, enemy);
    MeleeHit(w.d(), e);
    EXPECT_EQ(w.at(u).code, 20000);
    EXPECT_EQ(w.at(u).timeunit, 150);  // the biter's bombtimeunit
    EXPECT_EQ(w.at(u).frames, Frames({{50, 0, 9}, {100, 0, 8}}));

    World w2;
    ObjectRecord strike = Box(20000, -1, 2.5f, 0, 4.5f, 1);
    strike.beat = 3;
    strike.targetId = 99;
    const int s = Put(w2, strike);
    const int v = Put(w2, unit);
    StrikeArea(w2.d(), s, 3);
    EXPECT_EQ(w2.at(v).antibeat, 0);
    EXPECT_EQ(w2.at(v).code, 12);  // no death decided by a strike
}

// Victims are opponents whose cx lies between the strike's x1 and x2, ends included, and whose
// rectangle spans its cy; one starting at 1.6 is missed. Damage 2 takes 10 to 8. The strike's
// beatslow becomes pauseMs only where no pause runs: the first target gets 300, the second keeps
// 50 although it is hit too.
TEST(FieldCombatStrike, WhoIsHitByAStrike)
{
    World w;
    ObjectRecord strike = Box(20000, 1, 2.5f, 1, 4.5f, 2);  // cy 1.5
    strike.beatslow = 300;
    const int s = Put(w, strike);
    struct Target {
        const char* what;
        ObjectRecord o;
        int8_t after;
    };
    auto make = [](int32_t code, int32_t side, float cx, float y1) {
        ObjectRecord o = Box(code, side, cx - 0.5f, y1, cx + 0.5f, y1 + 1);
        return o;
    };
    std::vector<Target> targets = {
        {"centre on the left side", make(201, -1, 2.5f, 1), 8},
        {"centre on the right side", make(201, -1, 4.5f, 1), 8},
        {"centre just outside", make(201, -1, 4.51f, 1), 10},
        {"code 1 is hit by a strike", make(1, -1, 3, 1), 8},
        {"same side", make(201, 1, 3, 1), 10},
        {"other lane", make(201, -1, 3, 1.6f), 10},
        {"code 9999 is not a creature here", make(9999, -1, 3, 1), 10},
    };
    std::vector<int> idx;
    for (auto& t : targets)
        idx.push_back(Put(w, t.o));
    w.at(idx[1]).pauseMs = 50;  // a running pause is kept
    StrikeArea(w.d(), s, 2);
    for (size_t k = 0; k < targets.size(); ++k)
        EXPECT_EQ(w.at(idx[k]).antibeat, targets[k].after) << targets[k].what;
    EXPECT_EQ(w.at(idx[0]).pauseMs, 300);
    EXPECT_EQ(w.at(idx[1]).pauseMs, 50);
    EXPECT_EQ(w.at(idx[2]).pauseMs, 0);
}

// A frame entry holds a duration, the time already played and a picture key. The first keys of
// both beat styles decide whether b plays its own entries or a's. Keys taken from a are looked up
// under b's code, so 61 stays and 62 becomes 0; b's own keys are not checked, so 64 survives
// without a picture.
TEST(FieldCombatBeatStyle, TheThreeRules)
{
    World w;
    w.Image(201, 61);  // the beaten kind has a picture for key 61 only
    ObjectRecord hitter = Box(20000, 1, 0, 0, 1, 1);
    hitter.beatstyle = Frames({{50, 0, 61}, {60, 5, 62}});
    hitter.frames = Frames({{70, 0, 3}});
    const int a = Put(w, hitter);

    // b without a beat style: gets a's entries (unknown pictures as key 0),
    // and takes a copy of a's frames as its beat style.
    ObjectRecord b = Box(201, -1, 0, 0, 1, 1);
    b.frames = Frames({{50, 0, 1}});
    const int bi = Put(w, b);
    ApplyBeatStyle(w.d(), a, bi);
    EXPECT_EQ(w.at(bi).frames, Frames({{50, 0, 1}, {50, 0, 61}, {60, 5, 0}}));
    EXPECT_EQ(w.at(bi).beatstyle, Frames({{70, 0, 3}}));

    // b with a beat style whose first key matches a's: b plays its own.
    ObjectRecord c = Box(201, -1, 0, 0, 1, 1);
    c.beatstyle = Frames({{30, 0, 61}, {40, 0, 64}});
    c.frames = Frames({{50, 0, 1}});
    const int ci = Put(w, c);
    ApplyBeatStyle(w.d(), a, ci);
    EXPECT_EQ(w.at(ci).frames, Frames({{30, 0, 61}, {40, 0, 64}}));

    // b with a different beat style: its frames are cleared, then a's entries.
    ObjectRecord d = Box(201, -1, 0, 0, 1, 1);
    d.beatstyle = Frames({{30, 0, 65}});
    d.frames = Frames({{50, 0, 1}});
    const int di = Put(w, d);
    ApplyBeatStyle(w.d(), a, di);
    EXPECT_EQ(w.at(di).frames, Frames({{50, 0, 61}, {60, 5, 0}}));
    // Unlike in the first case, b already had a beat style, so a's frames do not replace it.
    EXPECT_EQ(w.at(di).beatstyle, Frames({{30, 0, 65}}));

    // Self with and without a beat style; indices outside the pool do nothing.
    ApplyBeatStyle(w.d(), ci, ci);
    EXPECT_EQ(w.at(ci).frames, Frames({{30, 0, 61}, {40, 0, 64}}));
    ObjectRecord e = Box(201, -1, 0, 0, 1, 1);
    const int ei = Put(w, e);
    ApplyBeatStyle(w.d(), ei, ei);
    EXPECT_TRUE(w.at(ei).frames.empty());
    EXPECT_TRUE(w.at(ei).beatstyle.empty());
    ApplyBeatStyle(w.d(), a, 99);
    ApplyBeatStyle(w.d(), -1, a);
}

// The killer's 200 must win over the victim's own 50. The slot is not freed: it keeps its side and
// plays the destroy frames, with attack, target and walking data emptied.
TEST(FieldCombatDeath, BecomesAnEffectWithTheKillersTimeunit)
{
    World w;
    ObjectRecord v = Box(201, -1, 0, 0, 1, 1);
    v.beatsound3 = 4;
    v.bombtimeunit = 50;
    v.stepMs = 30;
    v.attackState = 2;
    v.targetId = 12;
    v.frames = Frames({{1, 0, 1}});
    v.beataction = Frames({{1, 0, 2}});
    v.normal = Frames({{1, 0, 3}});
    v.destroy = Frames({{50, 0, 7}, {60, 0, 8}});
    const int vi = Put(w, v);
    ObjectRecord killer = Box(10000, 1, 0, 0, 1, 1);
    killer.bombtimeunit = 200;
    const int k = Put(w, killer);
    Death(w.d(), vi, k);
    const ObjectRecord& r = w.at(vi);
    EXPECT_EQ(r.code, 20000);
    EXPECT_EQ(r.timeunit, 200);
    EXPECT_EQ(r.stepMs, 0);
    EXPECT_EQ(r.attackState, 0);
    EXPECT_EQ(r.targetId, 0);
    EXPECT_TRUE(r.beataction.empty());
    EXPECT_TRUE(r.normal.empty());
    EXPECT_EQ(r.frames, Frames({{50, 0, 7}, {60, 0, 8}}));
    EXPECT_EQ(r.friend_, -1);
    EXPECT_EQ(r.isFree, 0);
}

// A beatsound3 above zero is a key in the group of the object's own code, as in 201 and 4; zero or
// less falls back to group 20000, key 1.
TEST(FieldCombatDeath, DeathSound)
{
    struct Case {
        int32_t code, beatsound3;
        int64_t group, key;
    };
    const Case cases[] = {{201, 0, 20000, 1}, {201, 4, 201, 4}, {12, -2, 20000, 1}};
    for (const Case& c : cases) {
        World w;
        ObjectRecord v = Box(c.code, -1, 0, 0, 1, 1);
        v.beatsound3 = c.beatsound3;
        const int vi = Put(w, v);
        Death(w.d(), vi, vi);
        const auto sounds = w.CallsOf("PlaySoundEntry");
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(fieldtest::Int(sounds[0].args[0]), c.group);
        EXPECT_EQ(fieldtest::Int(sounds[0].args[1]), c.key);
        EXPECT_EQ(std::get<bool>(sounds[0].args[2]), false);
    }
}

}  // namespace
