/*
 * Checks the object pool: picture lookup, creation from kinds, reuse of free slots, the test for a
 * taken cell and the pacing of steps. CreateObjectFromKind copies a kind into the first free slot,
 * or appends a record if there is none; a reused slot keeps its id and its picture object. At each
 * tick a record's code, isFree and timeunit decide whether it steps.
 */
#include <gtest/gtest.h>

#include "field/CreatureStep.h"
#include "field/ObjectPool.h"
#include "field_world.h"
#include "game/ImageTable.h"

using fieldtest::Frames;
using fieldtest::Int;
using fieldtest::World;

namespace {

// Lookup is by code, then key, and 0 means no picture. A picture with a non-zero id is registered
// under (0, 0), so the 0 returned for that pair comes from the rule, not from an empty table.
TEST(FieldPoolFindImage, FirstMatchAndTheZeroPair)
{
    World w;
    const int32_t zero = w.Image(0, 0);
    const int32_t first = w.Image(201, 3);
    w.Image(201, 3);
    EXPECT_NE(zero, 0);
    EXPECT_EQ(FindImage(w.d().m_state, 0, 0), 0);  // (0, 0) is never a picture
    EXPECT_EQ(FindImage(w.d().m_state, 201, 3), first);
    EXPECT_EQ(FindImage(w.d().m_state, 3, 201), 0);
    EXPECT_EQ(FindImage(w.d().m_state, 201, 4), 0);
}

// Key 0 is chosen even though key 1 was registered earlier and is the key of the first normal
// frame.
TEST(FieldPoolCreate, AppendsWithItsKindsDefaultPicture)
{
    World w;
    ObjectRecord& k = w.Kind(201);
    k.antibeat = 7;
    k.normal = Frames({{50, 0, 1}});
    w.Image(201, 1);
    const int32_t picture = w.Image(201, 0);
    const int32_t id = CreateObjectFromKind(w.d(), 201, 9, 2, 0, 10, 3, 0, -1);
    ASSERT_EQ(w.pool().size(), 1u);
    const ObjectRecord& o = w.at(0);
    EXPECT_EQ(o.objectId, id);
    EXPECT_EQ(o.code, 201);
    EXPECT_EQ(o.antibeat, 7);
    EXPECT_EQ(o.friend_, -1);
    EXPECT_EQ(o.normal, Frames({{50, 0, 1}}));
    EXPECT_FLOAT_EQ(o.cx, 9.5f);
    EXPECT_FLOAT_EQ(o.cy, 2.5f);
    const auto adds = w.CallsOf("AddImageObject");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(Int(adds[0].args.back()), picture);
    EXPECT_EQ(w.d().m_ctrlDraw.Scene().objects.at(id).image, picture);
}

// Of two free slots the lower index is taken. Its id has to stay because the existing picture
// object is addressed by it; the rest is copied afresh from the kind.
TEST(FieldPoolCreate, ReusesTheFirstFreeSlotAndItsPictureObject)
{
    World w;
    ObjectRecord& k = w.Kind(12);
    k.antibeat = 3;
    k.normal = Frames({{50, 0, 1}});
    const int32_t picture = w.Image(12, 0);
    const int a = w.Place(12, 0, 0, 1);
    const int b = w.Place(12, 1, 0, 1);
    const int c = w.Place(12, 2, 0, 1);
    w.at(b).isFree = 1;
    w.at(c).isFree = 1;
    w.at(b).frames = Frames({{9, 9, 9}});
    const int32_t keptId = w.at(b).objectId;
    w.trace.calls.clear();

    const int32_t id = CreateObjectFromKind(w.d(), 12, 4, 3, 0, 5, 4, 0, 1);
    EXPECT_EQ(id, keptId);
    EXPECT_EQ(w.pool().size(), 3u);
    EXPECT_EQ(w.at(b).isFree, 0);
    EXPECT_TRUE(w.at(b).frames.empty());  // a fresh copy of the kind
    EXPECT_EQ(w.at(c).isFree, 1);
    EXPECT_EQ(w.at(a).x1, 0.0f);
    // The picture first, then the rectangle; no new picture object.
    ASSERT_EQ(w.trace.calls.size(), 2u);
    EXPECT_EQ(w.trace.calls[0].op, "SetObjectImage");
    EXPECT_EQ(Int(w.trace.calls[0].args[0]), keptId);
    EXPECT_EQ(Int(w.trace.calls[0].args[1]), picture);
    EXPECT_EQ(w.trace.calls[1].op, "SetObjectRect");
    EXPECT_EQ(std::get<double>(w.trace.calls[1].args[1]), 4.0);
}

TEST(FieldPoolCreate, UnknownCode)
{
    World w;
    CreateObjectFromKind(w.d(), 77, 0, 0, 0, 1, 1, 0, 1);
    ASSERT_EQ(w.pool().size(), 1u);
    EXPECT_EQ(w.at(0).code, 0);  // appended with nothing copied: never stepped
    EXPECT_EQ(w.at(0).isFree, 0);
    w.at(0).isFree = 1;
    // With no kind to copy, isFree is not reset, so the slot can still be handed out.
    CreateObjectFromKind(w.d(), 77, 2, 2, 0, 3, 3, 0, -1);
    EXPECT_EQ(w.at(0).isFree, 1);  // a reused slot stays free
    EXPECT_EQ(w.pool().size(), 1u);
}

// A live unit of the player takes the cell its corner is on: 0.00009 off still matches, 0.0001 off
// does not. Columns below 0 or above 5 are reported as taken although no unit stands there.
TEST(FieldPoolIsCellTaken, OnlyThePlayersUnitsTakeACell)
{
    World w;
    w.Kind(12);
    w.Kind(201);
    w.Place(12, 2, 3, 1);
    w.Place(201, 3, 3, -1);
    const int freed = w.Place(12, 4, 4, 1);
    const int moved = w.Place(12, 1, 1, 1);
    w.at(moved).x1 = 1.0001f;  // just outside the tolerance
    const int close = w.Place(12, 0, 2, 1);
    w.at(close).x1 = 0.00009f;  // inside it
    w.at(freed).isFree = 1;
    struct Case {
        int x, y;
        bool taken;
    };
    const Case cases[] = {{2, 3, true}, {3, 3, false}, {4, 4, false}, {1, 1, false}, {0, 2, true},
                          {5, 0, false}, {6, 0, true}, {-1, 0, true}, {2, 2, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsCellTaken(w.d().m_state, c.x, c.y), c.taken) << c.x << "," << c.y;
    EXPECT_EQ(FirstFreeSlot(w.d().m_state), freed);
}

// Ticks in which an object of each timeunit steps, seen through the pictures
// a weaponless unit shows at every step.
TEST(FieldPoolPacing, StepsEveryCeilOfTimeunitOver50PlusOneTicks)
{
    struct Case {
        int32_t timeunit;
        std::vector<int> stepTicks;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 6}},
        {-20, {1, 2, 3, 4, 5, 6}},
        {50, {2, 4, 6}},
        {100, {3, 6}},  // 0, 50, 100, then the step
        {120, {4}},
    };
    for (const Case& c : cases) {
        World w;
        ObjectRecord& k = w.Kind(12);
        k.timeunit = c.timeunit;
        w.Image(12, 0);
        const int u = w.Place(12, 0, 0, 1);
        w.trace.calls.clear();
        for (int t = 0; t < 6; ++t)
            w.StepOnly();
        std::vector<int> ticks;
        for (const auto& [tick, image] : w.ImagesShown(w.at(u).objectId))
            ticks.push_back(tick);
        EXPECT_EQ(ticks, c.stepTicks) << "timeunit " << c.timeunit;
    }
}

// A record that takes part would have stepMs 50 after one tick, as its timeunit of 100 is not yet
// reached; 0 shows it was passed over.
TEST(FieldPoolStep, CodesThatAreNotSteppedKeepTheirTime)
{
    World w;
    for (int32_t code : {2, 200, 203, 9999, 48}) {
        ObjectRecord o;
        o.code = code;
        o.timeunit = 100;
        o.normal = Frames({{50, 0, 1}});
        w.pool().push_back(o);
    }
    ObjectRecord freed;
    freed.code = 201;
    freed.isFree = 1;
    freed.timeunit = 100;
    w.pool().push_back(freed);
    w.StepOnly();
    for (const ObjectRecord& o : w.pool()) {
        EXPECT_EQ(o.stepMs, 0) << o.code;
        EXPECT_TRUE(o.frames.empty()) << o.code;
    }
}

// The accepted codes have gaps, such as 203 between 202 and 204, so a plain range check would let
// in codes that must not step.
TEST(FieldPoolCodes, CreatureCodes)
{
    for (int32_t c : {1, 3, 8, 12, 13, 16, 18, 19, 20, 34, 39, 43, 47, 201, 202, 204, 205, 206})
        EXPECT_TRUE(IsCreatureCode(c)) << c;
    for (int32_t c : {0, 2, 4, 21, 33, 38, 48, 200, 203, 207, 10000, 20000})
        EXPECT_FALSE(IsCreatureCode(c)) << c;
}

}  // namespace
