// Winning and losing a pass through whole main ticks, and the spawn schedule.
#include <gtest/gtest.h>

#include <limits>

#include "field/ObjectPool.h"
#include "flow/MainTick.h"
#include "flow/SpawnSchedule.h"
#include "unit/field_world.h"

using fieldtest::Frames;
using fieldtest::World;

namespace {

// The first running timer with this id decides: the result is true only if its due time is exactly
// due. A timer that is not running gives false, so one check covers both that it runs and when it
// fires.
bool Running(const TimerQueue& q, int id, int64_t due)
{
    for (const auto& t : q.Running())
        if (t.id == id)
            return t.due == due;
    return false;
}

// The first tick only refills the frames, so neither enemy moves. The second finishes those frames
// and makes the step that takes enemy 201 over the line. The clock stays at 50 for both ticks,
// which is why the timer started by the loss is due at 150, 100 ms later.
TEST(FieldPassLoss, EnemyPastTheLeftEdgeLosesAndTheTickRunsOn)
{
    World w;
    ObjectRecord& e = w.Kind(201);
    e.movetype = 1, e.speed = 0.15f, e.vector[0] = -1, e.antibeat = 5;
    e.normal = Frames({{50, 0, 1}});
    ObjectRecord& far = w.Kind(202);
    far.movetype = 1, far.speed = 0.5f, far.vector[0] = -1, far.antibeat = 5;
    far.normal = Frames({{50, 0, 1}});
    // The schedule does nothing while m_passes is empty, so one blank record is enough to make it
    // run. Without it the delay of 2 set below would never count down to 0.
    w.d().m_state.m_passes.push_back(PassRecord{});
    w.d().m_state.m_curPass.spawns = {{202, 2, 1, 10}};

    const int lost = w.Place(201, 0.1f, 2, -1);
    const int later = w.Place(202, 8, 0, -1);
    w.d().SetTimer(7, 50);
    w.timers.AdvanceClock(50);

    w.trace.tick = 1;
    MainTick(w.d());  // both refill their frames
    EXPECT_FALSE(w.d().m_state.m_bLossRunning);
    EXPECT_TRUE(Running(w.timers, 7, 100));
    const int refreshBefore = w.d().m_ctrlDraw.Scene().refreshCount;

    w.trace.tick = 2;
    MainTick(w.d());
    const ObjectRecord& o = w.at(lost);
    EXPECT_EQ(o.x1, 0.0f);  // 0.1 - 0.15 = -0.05 is put on the line
    // Only x1 is put back on the line; x2 and cx keep the whole step of 0.15. The expected values
    // widen the speed to double and narrow once at the end, because EXPECT_EQ compares exactly and
    // pure float arithmetic could differ in the last bit.
    EXPECT_EQ(o.x2, static_cast<float>(1.1f + static_cast<double>(0.15f) * -1.0f));
    EXPECT_EQ(o.cx, static_cast<float>(0.6f + static_cast<double>(0.15f) * -1.0f));
    EXPECT_TRUE(w.d().m_state.m_bLossRunning);
    EXPECT_FALSE(w.timers.IsRunning(7));
    EXPECT_TRUE(Running(w.timers, 4, 150));
    // The rest of the tick: the later object moved, the schedule counted down,
    // the view was refreshed once.
    EXPECT_EQ(w.at(later).x1, 7.5f);
    EXPECT_EQ(w.d().m_state.m_curPass.spawns.at(0).delay, 0);
    EXPECT_EQ(w.d().m_ctrlDraw.Scene().refreshCount, refreshBefore + 1);
    // The loss must leave the losing object before its rectangle is sent to the view. Calls are
    // stamped with trace.tick, so the filter on tick 2 leaves out those of the tick before.
    int rectsOfLost = 0;
    for (const auto& c : w.CallsOf("SetObjectRect"))
        if (c.tick == 2 && fieldtest::Int(c.args[0]) == o.objectId)
            ++rectsOfLost;
    EXPECT_EQ(rectsOfLost, 0);
}

// Released at column 2 and walking 0.5 per finished frame: x1 goes 1, 0.5,
// 0 (still in play: the line is strict) and then past it at the seventh tick.
TEST(FieldPassLoss, AnEnemyWalksInFromTheScheduleAndLoses)
{
    World w;
    ObjectRecord& e = w.Kind(201);
    e.movetype = 1, e.speed = 0.5f, e.vector[0] = -1, e.antibeat = 5;
    e.normal = Frames({{50, 0, 1}});
    w.d().m_state.m_passes.push_back(PassRecord{});
    // Kind 201, delay 0, row 3, column 2. Rows and columns count from 1, so the enemy starts at x1
    // 1 and y1 2.
    w.d().m_state.m_curPass.spawns = {{201, 0, 3, 2}};
    w.d().SetTimer(7, 50);
    std::vector<float> x1;
    std::vector<int> lossAt;
    for (int t = 1; t <= 7; ++t) {
        w.timers.AdvanceClock(50 * t);
        w.trace.tick = t;
        // A loss stops timer 7, which drives the main tick, so the loop stops ticking as well. A
        // loss that came too early would then show as extra ones in lossAt.
        if (!w.d().m_state.m_bLossRunning)
            MainTick(w.d());
        x1.push_back(w.pool().empty() ? -9.0f : w.at(0).x1);
        lossAt.push_back(w.d().m_state.m_bLossRunning ? 1 : 0);
    }
    // The enemy is appended at tick 1 after the objects have stepped. From then on a refill and a
    // move take turns: it refills at ticks 2, 4 and 6 and moves at 3, 5 and 7. The last move would
    // give -0.5, which is put back to 0, while x2 and cx below show the full step.
    EXPECT_EQ(x1, (std::vector<float>{1, 1, 0.5f, 0.5f, 0, 0, 0}));
    EXPECT_EQ(lossAt, (std::vector<int>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(w.at(0).x2, 0.5f);
    EXPECT_EQ(w.at(0).cx, 0.0f);
    EXPECT_EQ(w.at(0).y1, 2.0f);
    EXPECT_FALSE(w.timers.IsRunning(7));
    EXPECT_TRUE(Running(w.timers, 4, 450));
    EXPECT_EQ(w.d().m_state.m_nSeqStep, 0);  // the enemy on the line is still in play
}

// m_curPass keeps its empty spawn list, so the first run of the schedule has nothing to send,
// finds no enemy in the pool and raises m_nSeqStep from 0 to 1.
TEST(FieldPassWin, EmptyScheduleAndNoEnemyWinsOnTheFirstTick)
{
    World w;
    ObjectRecord& u = w.Kind(12);
    u.antibeat = 5;
    w.d().m_state.m_passes.push_back(PassRecord{});
    w.Place(12, 1, 1, 1);  // the player's units do not hold the pass open
    w.d().SetTimer(7, 50);
    MainTick(w.d());
    EXPECT_EQ(w.d().m_state.m_nSeqStep, 1);
}

// What counts is the side and whether the slot is in use, not the code: a shot or a death effect
// on side -1 holds the pass open just as a living enemy does.
TEST(FieldPassWin, WhatKeepsThePassOpen)
{
    struct Case {
        const char* what;
        int32_t code, side;
        uint8_t isFree;
        bool won;
    };
    const Case cases[] = {
        {"a death effect of an enemy", 20000, -1, 0, false},
        {"an enemy shot", 10000, -1, 0, false},
        {"a freed enemy slot", 201, -1, 1, true},
        {"a unit's explosion", 20000, 1, 0, true},
    };
    for (const Case& c : cases) {
        World w;
        w.d().m_state.m_passes.push_back(PassRecord{});
        ObjectRecord o;
        // The long timeunit keeps the object unchanged through the single tick, so the schedule
        // sees it exactly as the table describes it. Pushing the record straight into the pool
        // also allows codes that have no kind.
        o.code = c.code, o.friend_ = c.side, o.isFree = c.isFree, o.timeunit = 100000;
        w.pool().push_back(o);
        w.Tick();
        EXPECT_EQ(w.d().m_state.m_nSeqStep, c.won ? 1 : 0) << c.what;
    }
    World none;  // no pass table: the schedule does nothing at all
    none.Tick();
    EXPECT_EQ(none.d().m_state.m_nSeqStep, 0);
}

// Entries are taken from the back of the list, and only the last one counts down. Its delay goes
// 3, 2, 1, 0 over three ticks and the enemy appears on the fourth; the two entries with delay 0
// follow at ticks 5 and 6.
TEST(FieldPassSchedule, OneEnemyATickWithDelaysFromTheEnd)
{
    World w;
    ObjectRecord& a = w.Kind(201);
    a.antibeat = 1, a.timeunit = 100000;
    ObjectRecord& b = w.Kind(202);
    b.antibeat = 1, b.timeunit = 100000;
    w.d().m_state.m_passes.push_back(PassRecord{});
    // Stored last-in-file first: 201 (delay 3) comes first, then two 202s.
    w.d().m_state.m_curPass.spawns = {{202, 0, 5, 9}, {202, 0, 4, 10}, {201, 3, 1, 10}};
    std::vector<size_t> sizes;
    for (int t = 1; t <= 7; ++t) {
        w.Tick();
        sizes.push_back(w.pool().size());
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{0, 0, 0, 1, 2, 3, 3}));
    const ObjectRecord& first = w.at(0);
    EXPECT_EQ(first.code, 201);
    EXPECT_EQ(first.friend_, -1);
    EXPECT_EQ(first.x1, 9.0f);
    EXPECT_EQ(first.y1, 0.0f);
    EXPECT_EQ(first.x2, 10.0f);
    EXPECT_EQ(first.y2, 1.0f);
    EXPECT_EQ(w.at(1).y1, 3.0f);
    EXPECT_EQ(w.at(2).x1, 8.0f);
    EXPECT_EQ(w.at(2).y1, 4.0f);
    EXPECT_TRUE(w.d().m_state.m_curPass.spawns.empty());
    EXPECT_EQ(w.d().m_state.m_nSeqStep, 0);  // three enemies still in play
    // Freed slots stay in the pool, so its size is still 3 here. The win depends on isFree, not on
    // an empty pool.
    for (auto& o : w.pool())
        o.isFree = 1;
    w.Tick();
    EXPECT_EQ(w.d().m_state.m_nSeqStep, 1);  // the first tick with none of them in use
}

// The bad entry is last, so it comes up first. Its delay runs from 1 to 0, but it is neither sent
// nor removed. The 201 in front of it is never reached, and a list that is not empty cannot win
// the pass.
TEST(FieldPassSchedule, AKindOfZeroOrLessHoldsThePassForGood)
{
    for (int32_t kind : {0, -3}) {
        World w;
        w.d().m_state.m_passes.push_back(PassRecord{});
        w.d().m_state.m_curPass.spawns = {{201, 0, 1, 10}, {kind, 1, 1, 10}};
        for (int t = 0; t < 20; ++t)
            w.Tick();
        ASSERT_EQ(w.d().m_state.m_curPass.spawns.size(), 2u);
        EXPECT_EQ(w.d().m_state.m_curPass.spawns.back().delay, 0);
        EXPECT_TRUE(w.pool().empty());
        EXPECT_EQ(w.d().m_state.m_nSeqStep, 0);
    }
}

// Kind 77 has no record, yet its entry is used up and one object is made. That object stays in use
// on the enemy side, so the pass stays open although the schedule is empty.
TEST(FieldPassSchedule, UnknownKindAppendsACodeZeroEnemyThatNeverLeaves)
{
    World w;
    w.d().m_state.m_passes.push_back(PassRecord{});
    w.d().m_state.m_curPass.spawns = {{77, 0, 1, 10}};
    for (int t = 0; t < 5; ++t)
        w.Tick();
    ASSERT_EQ(w.pool().size(), 1u);
    EXPECT_EQ(w.at(0).code, 0);
    EXPECT_EQ(w.d().m_state.m_nSeqStep, 0);
}

// Row and column are read with saturation, so the lowest int32 is a value the
// data can hold; one less wraps in 32 bits as the game's integers do.
TEST(FieldPassSchedule, LowestRowAndColumnWrapInsteadOfOverflowing)
{
    World w;
    ObjectRecord& k = w.Kind(201);
    k.antibeat = 1, k.timeunit = 100000;
    w.d().m_state.m_passes.push_back(PassRecord{});
    const int32_t lowest = std::numeric_limits<int32_t>::min();
    w.d().m_state.m_curPass.spawns = {{201, 0, lowest, lowest}};
    w.Tick();
    ASSERT_EQ(w.pool().size(), 1u);
    const ObjectRecord& o = w.at(0);
    // The lowest int32 less one wraps to the highest, and adding one for the far edge wraps back
    // to the lowest, so x2 ends up below x1. Adding the one in float instead would leave x2 near
    // the highest value and fail the checks below.
    EXPECT_EQ(o.x1, static_cast<float>(std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(o.y1, static_cast<float>(std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(o.x2, static_cast<float>(lowest));
    EXPECT_EQ(o.y2, static_cast<float>(lowest));
}

TEST(FieldPassSelect, PassNumberOutsideTheTable)
{
    World w;
    PassRecord p1, p2;
    p1.enco = 11;
    p1.spawns = {{201, 0, 1, 10}};
    p2.enco = 22;
    w.d().m_state.m_passes = {p1, p2};

    // The number counts from 1, so 2 picks the last of the two records.
    w.d().m_state.m_nPassNum = 2;
    w.d().m_state.m_nScrProc = 5;
    SelectCurrentPass(w.d());
    EXPECT_EQ(w.d().m_state.m_curPass, p2);
    EXPECT_EQ(w.d().m_state.m_nScrProc, 5);  // never applied here

    // A number past the end changes nothing, not even itself.
    w.d().m_state.m_nPassNum = 3;
    SelectCurrentPass(w.d());
    EXPECT_EQ(w.d().m_state.m_curPass, p2);  // unchanged
    EXPECT_EQ(w.d().m_state.m_nPassNum, 3);

    // A number below 1 is set to 1 and m_nScrProc to -1 before the record is copied.
    w.d().m_state.m_nPassNum = 0;
    SelectCurrentPass(w.d());
    EXPECT_EQ(w.d().m_state.m_curPass, p1);
    EXPECT_EQ(w.d().m_state.m_nPassNum, 1);
    EXPECT_EQ(w.d().m_state.m_nScrProc, -1);

    // With no passes the number and m_nScrProc are still reset, but there is no first record to
    // copy, so m_curPass keeps its enco of 9.
    World empty;
    empty.d().m_state.m_nPassNum = -4;
    empty.d().m_state.m_curPass.enco = 9;
    SelectCurrentPass(empty.d());
    EXPECT_EQ(empty.d().m_state.m_nPassNum, 1);
    EXPECT_EQ(empty.d().m_state.m_nScrProc, -1);
    EXPECT_EQ(empty.d().m_state.m_curPass.enco, 9);
}

}  // namespace
