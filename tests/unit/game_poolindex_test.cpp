// The pool index answers every combat search exactly as the plain scan of
// the whole pool: on hand-made fields at the edges of its cells, and on
// random pools of a few thousand objects as they change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "game/PoolIndex.h"
#include "game/PoolScans.h"

namespace {

ObjectRecord Box(float x1, float y1, float x2, float y2, int32_t side, int32_t code = 3)
{
    ObjectRecord o;
    o.code = code;
    o.friend_ = side;
    o.antibeat = 5;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    o.cx = (x1 + x2) / 2;
    o.cy = (y1 + y2) / 2;
    return o;
}

// Every search of the index against its scan, with every slot as the asker
// in small pools and every stride-th in large ones (all slots are candidates
// of every search either way).
void ExpectSameAnswers(const PoolIndex& index, const Pool& pool, const std::string& where)
{
    ASSERT_TRUE(index.InForce()) << where;
    std::vector<int> fromIndex, fromScan;
    const int stride = std::max<int>(1, static_cast<int>(pool.size()) / 300);
    for (int i = 0; i < static_cast<int>(pool.size()); i += stride) {
        const ObjectRecord& o = pool[i];
        ASSERT_EQ(index.FindHitTarget(pool, i), scan::FindHitTarget(pool, i)) << where << " hit target of " << i;
        ASSERT_EQ(index.FindBlocker(pool, i), scan::FindBlocker(pool, i)) << where << " blocker of " << i;
        ASSERT_EQ(index.AnyInReach(pool, i), scan::AnyInReach(pool, i)) << where << " reach of " << i;
        ASSERT_EQ(index.HasLiveWeapon(pool, o.objectId), scan::HasLiveWeapon(pool, o.objectId)) << where << " " << i;
        ASSERT_EQ(index.FindLiveById(pool, o.objectId), scan::FindLiveById(pool, o.objectId)) << where << " " << i;
        ASSERT_EQ(index.FindCreatureById(pool, o.ownerId), scan::FindCreatureById(pool, o.ownerId)) << where;
        index.CollectStruck(pool, i, fromIndex);
        scan::CollectStruck(pool, i, fromScan);
        ASSERT_EQ(fromIndex, fromScan) << where << " struck by " << i;
        // The splash of an explosion where o stands, as the weapon step asks it.
        const float x1 = static_cast<float>(o.x1 + 0.0001), y1 = static_cast<float>(o.y1 + 0.0001);
        const float x2 = static_cast<float>(o.x2 - 0.0001), y2 = static_cast<float>(o.y2 - 0.0001);
        index.CollectSplashVictims(pool, x1, y1, x2, y2, o.friend_, fromIndex);
        scan::CollectSplashVictims(pool, x1, y1, x2, y2, o.friend_, fromScan);
        ASSERT_EQ(fromIndex, fromScan) << where << " splash at " << i;
    }
    ASSERT_EQ(index.FirstFreeSlot(), scan::FirstFreeSlot(pool)) << where;
    ASSERT_TRUE(index.Matches(pool)) << where;
}

TEST(FieldPoolIndex, FirstMatchInPoolOrderNotInCellOrder)
{
    // Both enemies are in reach of the shot; slot 1 answers whether it lies
    // in later cells than slot 2 or in earlier ones.
    Pool pool = {Box(4.6f, 2, 5.6f, 3, 1, 10000), Box(4.9f, 2, 5.9f, 3, -1), Box(4.2f, 2, 5.2f, 3, -1)};
    PoolIndex index;
    index.Begin(pool);
    EXPECT_EQ(index.FindHitTarget(pool, 0), 1);
    std::swap(pool[1], pool[2]);
    index.Touch(pool, 1);
    index.Touch(pool, 2);
    EXPECT_EQ(index.FindHitTarget(pool, 0), 1);
    ExpectSameAnswers(index, pool, "swapped");
}

TEST(FieldPoolIndex, InclusiveAndStrictBoundsOnCellEdges)
{
    struct Case {
        const char* what;
        ObjectRecord asker, other;
    };
    ObjectRecord reach3 = Box(2, 1, 3, 2, 1);  // centre (2.5, 1.5)
    reach3.attackbnd = 3, reach3.beattimes = 1, reach3.weapondirnum = {{1, 1, 0}};
    ObjectRecord circle = reach3;
    circle.weapondirnum.assign(8, PairEntry{1, 1, 0});
    ObjectRecord negZero = reach3;
    negZero.attackbnd = -0.0f;
    const Case cases[] = {
        {"hit at exactly 0.5 across", Box(4, 2, 5, 3, 1, 10000), Box(4.5f, 2, 5.5f, 3, -1)},
        {"hit at exactly 0.5 the other way", Box(4, 2, 5, 3, 1, 10000), Box(3.5f, 2, 4.5f, 3, -1)},
        {"hit at 0.51", Box(4, 2, 5, 3, 1, 10000), Box(4.51f, 2, 5.51f, 3, -1)},
        {"lane top edge on a row line", Box(4, 1.5f, 5, 2.5f, 1, 10000), Box(4, 1, 5, 2, -1)},
        {"lane bottom edge on a row line", Box(4, 1.5f, 5, 2.5f, 1, 10000), Box(4, 2, 5, 3, -1)},
        {"blocker at exactly 0.8", Box(4.2f, 2, 5.2f, 3, -1), Box(3.4f, 2, 4.4f, 3, 1)},
        {"line of fire at exactly the reach", reach3, Box(5.5f, 1, 6.5f, 2, -1)},
        {"line of fire out of the lane", reach3, Box(5.5f, 1.6f, 6.5f, 2.6f, -1)},
        {"circle reach is strict", circle, Box(5.5f, 1.5f, 6.5f, 2.5f, -1)},
        {"circle just inside", circle, Box(5.4f, 1.5f, 6.4f, 2.5f, -1)},
        {"a reach of minus zero reaches the same x", negZero, Box(2.5f, 1, 3.5f, 2, -1)},
        {"far beyond the cells", Box(1e30f, 2, 1e30f, 3, 1, 10000), Box(1e30f, 2, 1e30f, 3, -1)},
        {"far below the cells", Box(-1e30f, -1e30f, -1e30f, -1e30f, 1, 10000), Box(-1e30f, -1e30f, -1e30f, -1e30f, -1)},
        {"turned round", Box(6, 3, 4, 2, 1, 10000), Box(5.5f, 3, 4.5f, 2, -1)},
        {"a NaN corner", Box(4, 2, 5, 3, 1, 10000),
         Box(std::numeric_limits<float>::quiet_NaN(), 2, 5, 3, -1)},
        {"an endless side", Box(4, 2, 5, 3, 1, 10000),
         Box(-std::numeric_limits<float>::infinity(), 2, 5, 3, -1)},
    };
    for (const Case& c : cases) {
        // Both orders, and with unrelated objects around, so pool order matters.
        for (bool otherFirst : {false, true}) {
            Pool pool = {Box(0, 0, 1, 1, 1), Box(9, 4, 10, 5, -1)};
            pool.push_back(otherFirst ? c.other : c.asker);
            pool.push_back(otherFirst ? c.asker : c.other);
            pool.push_back(Box(4.5f, 2, 5.5f, 3, -1, 20000));
            pool.back().isFree = 1;
            PoolIndex index;
            index.Begin(pool);
            ExpectSameAnswers(index, pool, c.what);
        }
    }
}

TEST(FieldPoolIndex, TooManySidesLeavesTheSearchesToTheScans)
{
    Pool pool;
    for (int side = 0; side < PoolIndex::kMaxGrids + 2; ++side)
        pool.push_back(Box(static_cast<float>(side % 10), 2, static_cast<float>(side % 10) + 1, 3, side));
    PoolIndex index;
    index.Begin(pool);
    EXPECT_FALSE(index.InForce());
    // Once those sides are gone the index is in force again.
    pool.resize(4);
    index.Begin(pool);
    ExpectSameAnswers(index, pool, "four sides");
}

// --- Random pools ---

struct Maker {
    std::mt19937 g;
    explicit Maker(uint32_t seed) : g(seed) {}

    int Int(int lo, int hi) { return lo + static_cast<int>(g() % static_cast<uint32_t>(hi - lo + 1)); }
    float Real(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(g() % 100000) / 100000.0f; }
    template <typename T>
    T Pick(std::initializer_list<T> from)
    {
        return *(from.begin() + Int(0, static_cast<int>(from.size()) - 1));
    }

    // Positions on whole and half units half of the time: the edges of cells
    // and lanes are where bounds bite.
    float Coord(float lo, float hi)
    {
        const float v = Real(lo, hi);
        switch (Int(0, 3)) {
        case 0: return std::floor(v);
        case 1: return std::floor(v * 2) / 2;
        default: return v;
        }
    }

    void Place(ObjectRecord& o)
    {
        o.x1 = Coord(-2, 13);
        o.y1 = Coord(-2, 7);
        const float w = Pick({1.0f, 1.0f, 0.6f, 0.0f, -0.5f, 2.5f});
        o.x2 = o.x1 + w;
        o.y2 = o.y1 + Pick({1.0f, 1.0f, 0.6f, 0.0f, -0.5f});
        o.cx = (o.x1 + o.x2) / 2;
        o.cy = (o.y1 + o.y2) / 2;
        if (Int(0, 60) == 0)
            o.cx = Coord(-2, 13);  // a centre that is not the middle
        if (Int(0, 150) == 0)
            (&o.x1)[Int(0, 4)] = std::numeric_limits<float>::quiet_NaN();
    }

    // Across only, as a shot flies: by steps that now and then end on a
    // column's edge, into a new column or not, and now and then into a NaN.
    void Slide(ObjectRecord& o)
    {
        const float dx = Pick({0.3f, -0.3f, 0.05f, 1.0f, 0.0f});
        o.x1 += dx, o.x2 += dx, o.cx += dx;
        if (Int(0, 4) == 0)
            o.cx = std::floor(o.cx);
        if (Int(0, 150) == 0)
            (&o.x1)[Pick({0, 2, 4})] = std::numeric_limits<float>::quiet_NaN();
    }

    ObjectRecord Object(int ids)
    {
        ObjectRecord o;
        o.isFree = static_cast<uint8_t>(Pick({0, 0, 0, 0, 0, 0, 1, 1, 2}));
        o.code = Pick({1, 3, 3, 201, 201, 0, -5, 9998, 9999, 10000, 10000, 20000, 20000, 15000});
        o.friend_ = Pick({1, 1, -1, -1, 2, 0});
        o.objectId = Int(0, ids);
        o.ownerId = Pick({0, Int(0, ids), Int(0, ids)});
        o.antibeat = static_cast<int8_t>(Int(-3, 5));
        o.beattimes = Pick({0, 1, 5});
        o.attackbnd = Pick({0.5f, 1.0f, 3.0f, 4.0f, -0.0f, -1.0f, 0.0f, 20.0f, Real(0, 6)});
        o.weapondirnum.assign(static_cast<size_t>(Pick({0, 1, 1, 3, 4, 5, 6, 8})), PairEntry{1, 1, 0});
        Place(o);
        return o;
    }
};

TEST(FieldPoolIndex, RandomPoolsAnswerAsTheScansWhileTheyChange)
{
    for (uint32_t seed : {1u, 2u, 3u}) {
        Maker make(seed);
        const int n = seed == 1 ? 3000 : 600;
        Pool pool;
        for (int i = 0; i < n; ++i)
            pool.push_back(make.Object(n));
        PoolIndex index;
        index.Begin(pool);
        ExpectSameAnswers(index, pool, "seed " + std::to_string(seed) + " start");

        for (int round = 0; round < 4; ++round) {
            // Changes told one by one, as a pass over the pool tells them.
            for (int k = 0; k < n / 4; ++k) {
                const int i = make.Int(0, static_cast<int>(pool.size()) - 1);
                ObjectRecord& o = pool[i];
                switch (make.Int(0, 7)) {
                case 0: make.Place(o); break;
                case 6: make.Slide(o); break;
                case 1: o.isFree = static_cast<uint8_t>(o.isFree == 0 ? 1 : 0); break;
                case 2: o.code = make.Pick({3, 10000, 20000, 9999}); break;
                case 3: o.ownerId = make.Int(0, n); break;
                case 4: o.friend_ = make.Pick({1, -1, 2}); break;
                case 5: o.x1 = 0; break;  // the loss line
                default: {
                    pool.push_back(make.Object(n));
                    index.Touch(pool, static_cast<int>(pool.size()) - 1);
                    continue;
                }
                }
                index.Touch(pool, i);
            }
            ExpectSameAnswers(index, pool, "seed " + std::to_string(seed) + " round " + std::to_string(round));
        }

        // Changes made between passes, untold: the next pass finds them.
        index.End();
        EXPECT_FALSE(index.InForce());
        for (int k = 0; k < n / 3; ++k)
            make.Place(pool[make.Int(0, static_cast<int>(pool.size()) - 1)]);
        pool.resize(pool.size() / 2);
        pool[0] = make.Object(n);
        index.Begin(pool);
        ExpectSameAnswers(index, pool, "seed " + std::to_string(seed) + " next pass");
    }
}

// A change not told is seen by the check the tests make after every pass,
// even one that keeps the object in its cells: the searches test the fields
// as they were told.
TEST(FieldPoolIndex, AChangeNotToldIsCaught)
{
    const Pool pool = {Box(1, 1, 2, 2, 1), Box(4.2f, 2, 5.2f, 3, -1), Box(4.5f, 2.2f, 5.1f, 2.8f, 1, 10000)};
    struct Case {
        const char* what;
        void (*change)(ObjectRecord&);
    };
    const Case cases[] = {
        {"moved within its cells", [](ObjectRecord& o) { o.x1 += 0.1f, o.cx += 0.05f; }},
        {"moved to other cells", [](ObjectRecord& o) { o.y1 -= 2, o.y2 -= 2, o.cy -= 2; }},
        {"lost its centre", [](ObjectRecord& o) { o.cx = std::numeric_limits<float>::quiet_NaN(); }},
        {"changed side", [](ObjectRecord& o) { o.friend_ = 1; }},
        {"freed", [](ObjectRecord& o) { o.isFree = 1; }},
        {"changed code", [](ObjectRecord& o) { o.code = 20000; }},
        {"changed id", [](ObjectRecord& o) { o.objectId = 77; }},
    };
    for (const Case& c : cases) {
        PoolIndex index;
        index.Begin(pool);
        ASSERT_TRUE(index.Matches(pool)) << c.what;
        Pool changed = pool;
        c.change(changed[1]);
        EXPECT_FALSE(index.Matches(changed)) << c.what;
        index.Touch(changed, 1);
        EXPECT_TRUE(index.Matches(changed)) << c.what;
        ExpectSameAnswers(index, changed, c.what);
    }
}

TEST(FieldPoolIndex, OffLeavesEverySearchToTheScans)
{
    Pool pool = {Box(4, 2, 5, 3, 1, 10000), Box(4.5f, 2, 5.5f, 3, -1)};
    PoolIndex index;
    index.SetEnabled(false);
    index.Begin(pool);
    EXPECT_FALSE(index.InForce());
    index.SetEnabled(true);
    index.Begin(pool);
    EXPECT_TRUE(index.InForce());
    index.End();
    EXPECT_FALSE(index.InForce());
}

}  // namespace
