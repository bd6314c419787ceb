/*
 * Checks weapons from firing to their end. Fire turns a creature's attack into shots or one
 * strike, WeaponStep moves a shot until it hits or leaves the field, and an effect plays its
 * frames and then frees its slot. A weapon carries its owner's id and the owner counts its live
 * weapons; when the last one ends, the owner returns to attackState 0. Tests that call WeaponStep
 * directly first set timeunit to 0, so that the weapon acts at each call.
 */
#include <gtest/gtest.h>

#include "field/CreatureStep.h"
#include "field/ObjectPool.h"
#include "field/Weapons.h"
#include "field_world.h"

using fieldtest::Frames;
using fieldtest::World;

namespace {

// Compared with exact float equality, so the expected numbers must be the very floats that firing
// computes.
struct Rect {
    float x1, y1, x2, y2;
    bool operator==(const Rect&) const = default;
};

// Lets gtest print readable rectangles when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Rect& r)
{
    return os << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ")";
}

Rect RectOf(const ObjectRecord& o)
{
    return {o.x1, o.y1, o.x2, o.y2};
}

// A firing creature with x2 3, y1 2, weaponzvalue 2 straight in the pool.
int PutShooter(World& w, float weaponspeed, int32_t weaponKey, PairList directions)
{
    // The record bypasses the kind table, so a shot can inherit only what is set here. A
    // weaponspeed above zero makes Fire shoot, zero or less makes it strike. attackState 1 is the
    // state before firing, and beattimes 2 lets a test see one attack counted off.
    ObjectRecord c;
    c.code = 3;
    c.objectId = 900;
    c.friend_ = 1;
    c.x1 = 2, c.y1 = 2, c.x2 = 3, c.y2 = 3;
    c.cx = 2.5f, c.cy = 2.5f;
    c.weaponzvalue = 2;
    c.weaponspeed = weaponspeed;
    c.weapontimeunit = 150;
    c.bombtimeunit = 250;
    c.beat = 4;
    c.beatslow = 100;
    c.beattimes = 2;
    c.attackState = 1;
    c.attackbnd = 2;
    c.vector[0] = 0.5f, c.vector[1] = -1, c.vector[2] = 0.25f;
    c.weapon = Frames({{50, 0, weaponKey}, {60, 0, weaponKey + 1}});
    c.bomb = Frames({{50, 0, 1}});
    c.beatstyle = Frames({{50, 0, 61}});
    c.weapondirnum = std::move(directions);
    c.frames = Frames({{50, 0, 44}});
    w.pool().push_back(c);
    return static_cast<int>(w.pool().size()) - 1;
}

struct FireCase {
    const char* what;
    int32_t weaponKey;
    PairList directions;
    std::vector<Rect> rects;
    std::vector<std::array<float, 3>> vectors;
    int32_t liveWeapons;
};

// Each direction starts over at the creature's rectangle (2,2)-(3,3), and each further shot is
// moved on by the direction: code 2 means (1, 1), so a second shot along it lies at (3,3)-(4,4).
// With key 10001 the first shot of a direction loses 0.2 on each side, giving 2.2 to 2.8. A count
// of zero or less makes no shot.
TEST(FieldWeaponsFire, RectanglesAndDirectionsOfTheShots)
{
    const std::vector<FireCase> cases = {
        {"three full-size shots to the right", 10030, {{1, 3, 0}},
         {{2, 2, 3, 3}, {3, 2, 4, 3}, {4, 2, 5, 3}}, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, 3},
        {"10031 is full size too", 10031, {{1, 1, 0}}, {{2, 2, 3, 3}}, {{1, 0, 0}}, 1},
        {"other keys shrink the first shot of each direction", 10001, {{1, 2, 0}},
         {{2.2f, 2.2f, 2.8f, 2.8f}, {3, 2, 4, 3}}, {{1, 0, 0}, {1, 0, 0}}, 2},
        {"an unknown code keeps the previous direction", 10030, {{2, 1, 0}, {9, 2, 0}},
         {{2, 2, 3, 3}, {2, 2, 3, 3}, {3, 3, 4, 4}}, {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, 3},
        {"an unknown first code starts at (1, 0)", 10030, {{0, 1, 0}, {5, 2, 0}},
         {{2, 2, 3, 3}, {2, 2, 3, 3}, {1, 2, 2, 3}}, {{1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}, 3},
        {"down and up, shrunk per direction", 10001, {{7, 1, 0}, {3, 2, 0}},
         {{2.2f, 2.2f, 2.8f, 2.8f}, {2.2f, 2.2f, 2.8f, 2.8f}, {2, 3, 3, 4}}, {{0, -1, 0}, {0, 1, 0}, {0, 1, 0}}, 3},
        {"no directions: one shot along the creature's vector", 10001, {},
         {{2.2f, 2.2f, 2.8f, 2.8f}}, {{0.5f, -1, 0.25f}}, 1},
        {"no shots at all", 10030, {{1, 0, 0}, {2, -3, 0}}, {}, {}, 0},
    };
    for (const FireCase& c : cases) {
        World w;
        const int i = PutShooter(w, 0.5f, c.weaponKey, c.directions);
        Fire(w.d(), i);
        std::vector<Rect> rects;
        std::vector<std::array<float, 3>> vectors;
        // Index 0 is the creature itself.
        for (size_t k = 1; k < w.pool().size(); ++k) {
            const ObjectRecord& s = w.at(static_cast<int>(k));
            rects.push_back(RectOf(s));
            vectors.push_back({s.vector[0], s.vector[1], s.vector[2]});
            EXPECT_EQ(s.code, 10000);
            EXPECT_EQ(s.z1, 2.0f);
            EXPECT_EQ(s.z2, 2.0f);
            EXPECT_EQ(s.ownerId, 900);
            EXPECT_EQ(s.timeunit, 150);
            EXPECT_EQ(s.bombtimeunit, 250);
            EXPECT_EQ(s.weaponspeed, 0.5f);
            EXPECT_EQ(s.beat, 4);
            EXPECT_EQ(s.beatslow, 100);
            EXPECT_EQ(s.friend_, 1);
            EXPECT_EQ(s.normal, w.at(i).weapon);
            EXPECT_EQ(s.bomb, w.at(i).bomb);
            EXPECT_EQ(s.beatstyle, w.at(i).beatstyle);
            EXPECT_TRUE(s.frames.empty());
            EXPECT_FLOAT_EQ(s.cx, (s.x1 + s.x2) / 2);
        }
        EXPECT_EQ(rects, c.rects) << c.what;
        EXPECT_EQ(vectors, c.vectors) << c.what;
        EXPECT_EQ(w.at(i).liveWeapons, c.liveWeapons) << c.what;
        // A firing that made no shot has nothing whose end would release the
        // unit: it is idle again at once.
        EXPECT_EQ(w.at(i).attackState, c.liveWeapons > 0 ? 2 : 0) << c.what;
        EXPECT_EQ(w.at(i).beattimes, 1);
    }
}

// The fault: only the end of a shot released the unit, so a firing whose
// directions all had a count of 0 left it in its attack (state 2) for good.
TEST(FieldWeaponsFire, AFiringWithoutAShotLeavesTheUnitIdleNotLocked)
{
    World w;
    const int i = PutShooter(w, 0.5f, 10030, {{3, 0, 1}});  // direction 3, no shot
    Fire(w.d(), i);
    EXPECT_EQ(w.pool().size(), 1u);
    EXPECT_EQ(w.at(i).liveWeapons, 0);
    EXPECT_EQ(w.at(i).attackState, 0);
    EXPECT_EQ(w.at(i).beattimes, 1);  // the attack was made and counted
}

// Without directions the count is set to 1 and the old 4 is lost; with directions the shots are
// added, 4 + 1 = 5.
TEST(FieldWeaponsFire, RangedWithoutDirectionsSetsLiveWeaponsToOne)
{
    World w;
    const int i = PutShooter(w, 0.5f, 10030, {});
    w.at(i).liveWeapons = 4;
    Fire(w.d(), i);
    EXPECT_EQ(w.at(i).liveWeapons, 1);
    World w2;
    const int j = PutShooter(w2, 0.5f, 10030, {{1, 1, 0}});
    w2.at(j).liveWeapons = 4;
    Fire(w2.d(), j);
    EXPECT_EQ(w2.at(j).liveWeapons, 5);
}

// A strike ignores the directions: an entry asking for three shots still gives one record. Its
// rectangle starts at the creature's cx 2.5 and ends attackbnd 2 further, at 4.5. It begins as
// code 20000 with its frames already loaded, and liveWeapons is set to 1 whatever it was.
TEST(FieldWeaponsFire, MeleeStrike)
{
    for (float speed : {0.0f, -1.0f}) {
        World w;
        const int i = PutShooter(w, speed, 10001, {{1, 3, 0}});
        w.at(i).liveWeapons = 3;
        w.trace.calls.clear();
        Fire(w.d(), i);
        ASSERT_EQ(w.pool().size(), 2u);
        const ObjectRecord& s = w.at(1);
        EXPECT_EQ(RectOf(s), (Rect{2.5f, 2, 4.5f, 3}));
        EXPECT_EQ(s.z1, 2.0f);
        EXPECT_EQ(s.code, 20000);
        EXPECT_EQ(s.targetId, 99);
        EXPECT_EQ(s.timeunit, 150);
        EXPECT_EQ(s.ownerId, 900);
        EXPECT_EQ(s.beat, 4);
        EXPECT_EQ(s.beatslow, 100);
        EXPECT_EQ(s.frames, w.at(i).weapon);  // list order
        EXPECT_EQ(s.beatstyle, w.at(i).beatstyle);
        EXPECT_EQ(w.at(i).liveWeapons, 1);
        // The strike's rectangle goes to its picture object.
        const auto rects = w.CallsOf("SetObjectRect");
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(fieldtest::Int(rects[0].args[0]), s.objectId);
    }
}

// The picture is looked up under the creature's code 3 and its frame key 44, and it goes to object
// 900, the creature, not to the shot.
TEST(FieldWeaponsFire, ShowsTheFirstFramePictureAfterEachShot)
{
    World w;
    const int32_t attack = w.Image(3, 44);
    const int i = PutShooter(w, 0.5f, 10030, {{1, 2, 0}});
    Fire(w.d(), i);
    const auto shown = w.ImagesShown(900);
    ASSERT_EQ(shown.size(), 2u);  // once per shot
    EXPECT_EQ(shown[0].second, attack);
}

// The slot gets a fresh record but keeps id 31. Unlike CreateObjectFromKind, no picture or
// rectangle call is made on reuse.
TEST(FieldWeaponsCreate, ReusesAFreeSlotWithoutTouchingItsPicture)
{
    World w;
    const int i = PutShooter(w, 0.5f, 10030, {{1, 1, 0}});
    ObjectRecord old;
    old.code = 20000;
    old.objectId = 31;
    old.isFree = 1;
    old.frames = Frames({{1, 1, 1}});
    old.liveWeapons = 7;
    w.pool().push_back(old);
    w.trace.calls.clear();
    // Two corners come first, then the direction, then the creature whose values the weapon takes.
    const int32_t id = CreateWeaponObject(w.d(), 1, 2, 3, 4, 5, 6, 1, 0, 0, w.at(i));
    EXPECT_EQ(id, 31);
    EXPECT_EQ(w.pool().size(), 2u);
    const ObjectRecord& s = w.at(1);
    EXPECT_EQ(s.isFree, 0);
    EXPECT_TRUE(s.frames.empty());
    EXPECT_EQ(s.liveWeapons, 0);
    EXPECT_EQ(s.createstar, 60);  // a fresh record's start values
    EXPECT_TRUE(w.trace.calls.empty());
}

// Centres are compared: |cx - 4.5| may be at most 0.5 on either side, and the shot's cy 2.5 must
// lie within the target's y1 to y2. Unlike in the attack check, shots and effects are targets too.
TEST(FieldWeaponsSearch, HitTargetWithinHalfACell)
{
    struct Case {
        const char* what;
        float targetCx;
        int32_t code, side;
        float targetY1;
        bool hit;
    };
    const Case cases[] = {
        {"0.5 apart", 5.0f, 201, -1, 2, true},
        {"0.51 apart", 5.01f, 201, -1, 2, false},
        {"behind by 0.5", 4.0f, 201, -1, 2, true},
        {"an opposing shot", 4.5f, 10000, -1, 2, true},
        {"an opposing effect", 4.5f, 20000, -1, 2, true},
        {"same side", 4.5f, 201, 1, 2, false},
        {"other lane", 4.5f, 201, -1, 2.6f, false},
    };
    for (const Case& c : cases) {
        World w;
        ObjectRecord shot;
        shot.code = 10000;
        shot.friend_ = 1;
        shot.cx = 4.5f, shot.cy = 2.5f;
        w.pool().push_back(shot);
        ObjectRecord t;
        t.code = c.code;
        t.friend_ = c.side;
        t.cx = c.targetCx;
        t.y1 = c.targetY1, t.y2 = c.targetY1 + 1;
        w.pool().push_back(t);
        EXPECT_EQ(FindHitTarget(w.d().m_state, 0), c.hit ? 1 : -1) << c.what;
    }
}

// Side 1 splashes the area (2,2)-(4,3). Whole rectangles are compared, not centres, so sharing an
// edge or a corner is enough. Code 1 is spared here, although a strike does hit it.
TEST(FieldWeaponsSearch, SplashVictims)
{
    World w;
    auto put = [&](int32_t code, int32_t side, float x1, float y1, uint8_t isFree = 0) {
        ObjectRecord o;
        o.code = code, o.friend_ = side, o.isFree = isFree;
        o.x1 = x1, o.y1 = y1, o.x2 = x1 + 1, o.y2 = y1 + 1;
        w.pool().push_back(o);
    };
    put(201, -1, 2, 2);     // 0: inside
    put(1, -1, 2, 2);       // 1: code 1 is spared
    put(201, 1, 2, 2);      // 2: same side
    put(201, -1, 4, 2);     // 3: touches x2 = 4 (inclusive)
    put(201, -1, 4.01f, 2); // 4: past it
    put(201, -1, 1, 3);     // 5: touches the corner (2, 3)
    put(9999, -1, 2, 2);    // 6: not a creature here
    put(2, -1, 2, 2);       // 7: code 2 counts
    put(201, -1, 2, 2, 1);  // 8: free
    EXPECT_EQ(CollectSplashVictims(w.d().m_state, 2, 2, 4, 3, 1), (std::vector<int>{0, 3, 5, 7}));
}

// A record keeps its id when it dies or is freed, so the lookup must check code and isFree as
// well; of three records with id 5 only the last passes.
TEST(FieldWeaponsSearch, CreatureByIdAndOverlap)
{
    World w;
    ObjectRecord o;
    o.objectId = 5;
    o.code = 20000;
    w.pool().push_back(o);
    EXPECT_EQ(FindCreatureById(w.d().m_state, 5), -1);  // a dead creature is not found
    o.code = 12;
    o.isFree = 1;
    w.pool().push_back(o);
    o.isFree = 0;
    w.pool().push_back(o);
    EXPECT_EQ(FindCreatureById(w.d().m_state, 5), 2);

    ObjectRecord a, b;
    a.x1 = 1, a.y1 = 1, a.x2 = 2, a.y2 = 2;
    b = a;
    b.x1 = 2, b.x2 = 3;  // touching edges overlap
    EXPECT_TRUE(BoxesOverlap(a, b));
    b.x1 = 2.0001f;
    EXPECT_FALSE(BoxesOverlap(a, b));
    // The x ranges overlap now, but b starts at y 2.5, above a's y2 of 2; both axes must meet.
    b.x1 = 1.5f, b.y1 = 2.5f, b.y2 = 3;
    EXPECT_FALSE(BoxesOverlap(a, b));
}

// attackState changes only when the count reaches 0. An owner id of 0 matches no record, so the
// count does not drop to -1.
TEST(FieldWeaponsRelease, LastWeaponReturnsTheCreatureToIdle)
{
    World w;
    ObjectRecord c;
    c.objectId = 40;
    c.liveWeapons = 2;
    c.attackState = 2;
    w.pool().push_back(c);
    ReleaseWeapon(w.d(), 40);
    EXPECT_EQ(w.at(0).liveWeapons, 1);
    EXPECT_EQ(w.at(0).attackState, 2);
    ReleaseWeapon(w.d(), 40);
    EXPECT_EQ(w.at(0).liveWeapons, 0);
    EXPECT_EQ(w.at(0).attackState, 0);
    ReleaseWeapon(w.d(), 0);  // effects without an owner
    EXPECT_EQ(w.at(0).liveWeapons, 0);
}

// A shot at x 9.5..10 flying right at 0.6 a step: it leaves the field.
TEST(FieldWeaponsStep, LeavingTheFieldFreesTheShotWithoutExploding)
{
    World w;
    const int c = PutShooter(w, 0.6f, 10030, {});
    w.at(c).attackState = 2;
    // Set by hand because CreateWeaponObject does not count the weapon; the end of this shot
    // brings it down to 1.
    w.at(c).liveWeapons = 2;
    CreateWeaponObject(w.d(), 9.5f, 2, 0, 10, 3, 0, 1, 0, 0, w.at(c));
    w.at(1).timeunit = 0;
    // 9.5 + 0.6 = 10.1 lies past the edge at 10.
    WeaponStep(w.d(), 1);
    EXPECT_EQ(w.at(1).isFree, 1);
    EXPECT_EQ(w.at(1).code, 10000);
    EXPECT_EQ(w.at(1).ownerId, 0);
    EXPECT_EQ(w.at(c).liveWeapons, 1);
    const auto shown = w.ImagesShown(w.at(1).objectId);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second, 0);
}

// The horizontal range 0 to 10 is checked on x1 and the vertical range 0 to 5 on y2, ends
// included. A shot may therefore stick out: with x1 = 10 its x2 is 11 and it still flies.
TEST(FieldWeaponsStep, FieldBoundsOnX1AndY2)
{
    struct Case {
        float x1, y1, dx, dy;
        bool leaves;
    };
    const Case cases[] = {
        {9, 2, 1, 0, false},   // x1 = 10 exactly stays
        {9.5f, 2, 1, 0, true}, // x1 = 10.5
        {1, 2, -1, 0, false},  // x1 = 0 stays
        {0.5f, 2, -1, 0, true},
        {2, 3, 0, 1, false},   // y2 = 5 stays
        {2, 3.5f, 0, 1, true},
        {2, -0.5f, 0, -1, true},  // y2 = -0.5
        {2, 0, 0, -1, false},     // y2 = 0 stays, y1 is -1
    };
    for (const Case& c : cases) {
        World w;
        const int k = PutShooter(w, 1.0f, 10030, {});
        CreateWeaponObject(w.d(), c.x1, c.y1, 0, c.x1 + 1, c.y1 + 1, 0, c.dx, c.dy, 0, w.at(k));
        w.at(1).timeunit = 0;
        WeaponStep(w.d(), 1);
        EXPECT_EQ(w.at(1).isFree, c.leaves ? 1 : 0) << c.x1 << "," << c.y1;
    }
}

// Step 1 only loads the frames. Steps 3 and 4 both show key 2, as its 100 ms take two steps of 50;
// step 5 loads again and step 6 is back at key 1. Unlike a creature, a shot shows its picture
// while a frame runs, not just when it ends.
TEST(FieldWeaponsStep, FlightFramesLoopAndAShotShowsItsFirstPictureOneStepLate)
{
    World w;
    const int k = PutShooter(w, 0.1f, 10030, {});
    w.at(k).weapon = Frames({{50, 0, 1}, {100, 0, 2}});
    const int32_t p1 = w.Image(10000, 1), p2 = w.Image(10000, 2);
    CreateWeaponObject(w.d(), 1, 2, 0, 2, 3, 0, 1, 0, 0, w.at(k));
    w.at(1).timeunit = 0;
    for (int t = 1; t <= 6; ++t) {
        // No tick loop runs here, so the tick recorded with each call is set by hand.
        w.trace.tick = t;
        WeaponStep(w.d(), 1);
    }
    const std::vector<std::pair<int, int32_t>> expected = {{2, p1}, {3, p2}, {4, p2}, {6, p1}};
    EXPECT_EQ(w.ImagesShown(w.at(1).objectId), expected);
}

// A timeunit of 200 holds the effect back for 200 / 50 = 4 ticks. The wait is not repeated between
// frames, so the second plays at tick 6. The list is played from its back, key 2 before key 1.
// Once it is empty, the same tick clears the picture, frees the slot and releases the owner.
TEST(FieldWeaponsEffect, Timeunit200TwoFramesShowInTheFifthAndSixthTick)
{
    World w;
    const int32_t a = w.Image(20000, 1), b = w.Image(20000, 2);
    ObjectRecord owner;
    owner.code = 3;
    owner.objectId = 70;
    owner.liveWeapons = 1;
    owner.attackState = 2;
    owner.timeunit = 100000;  // stands still meanwhile
    w.pool().push_back(owner);
    ObjectRecord e;
    e.code = 20000;
    e.objectId = 71;
    e.ownerId = 70;
    e.timeunit = 200;
    e.frames = Frames({{50, 0, 1}, {50, 0, 2}});
    w.pool().push_back(e);
    std::vector<int> freeAfter;
    for (int t = 0; t < 7; ++t) {
        w.StepOnly();
        freeAfter.push_back(w.at(1).isFree);
    }
    const std::vector<std::pair<int, int32_t>> expected = {{5, b}, {6, a}, {6, 0}};
    EXPECT_EQ(w.ImagesShown(71), expected);
    EXPECT_EQ(freeAfter, (std::vector<int>{0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(w.at(0).attackState, 0);
    EXPECT_EQ(w.at(0).liveWeapons, 0);
    EXPECT_EQ(w.at(1).ownerId, 0);
}

// An effect ends by finishing its last frame; one that starts with none never gets there, so its
// slot stays taken.
TEST(FieldWeaponsEffect, AnEffectWithoutFramesStaysForGood)
{
    World w;
    ObjectRecord e;
    e.code = 20000;
    e.objectId = 71;
    e.timeunit = 0;
    w.pool().push_back(e);
    for (int t = 0; t < 5; ++t)
        w.StepOnly();
    EXPECT_EQ(w.at(0).isFree, 0);
    EXPECT_TRUE(w.trace.calls.empty());
}

// The firing sound is beatsound1 under the shooter's code 3, the hit sound beatsound2 under the
// target's code 204. One step of speed 1 puts the shot's cx on 3.5, and beat 4 takes 50 to 46.
TEST(FieldWeaponsSound, FiringAndBeingHit)
{
    World w;
    const int c = PutShooter(w, 1.0f, 10030, {{1, 1, 0}});
    w.at(c).beatsound1 = 6;
    ObjectRecord target;
    target.code = 204;
    target.friend_ = -1;
    target.antibeat = 50;
    target.beatsound2 = 8;
    target.x1 = 3, target.y1 = 2, target.x2 = 4, target.y2 = 3;
    target.cx = 3.5f, target.cy = 2.5f;
    target.timeunit = 100000;
    w.pool().push_back(target);
    Fire(w.d(), c);
    // Index 2 is the shot, since the target took index 1. Its timeunit came from weapontimeunit
    // 150 and would delay the step.
    w.at(2).timeunit = 0;
    WeaponStep(w.d(), 2);  // 2..3 moves to 3..4: centre on the target
    const auto sounds = w.CallsOf("PlaySoundEntry");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(fieldtest::Int(sounds[0].args[0]), 3);
    EXPECT_EQ(fieldtest::Int(sounds[0].args[1]), 6);
    EXPECT_EQ(fieldtest::Int(sounds[1].args[0]), 204);
    EXPECT_EQ(fieldtest::Int(sounds[1].args[1]), 8);
    EXPECT_EQ(w.at(1).antibeat, 46);
    EXPECT_EQ(w.at(2).code, 20000);
    EXPECT_EQ(w.at(2).ownerId, 900);  // the explosion still belongs to the shooter
}

}  // namespace
