// Random battles of up to a few thousand objects played twice, once with the
// pool index answering the combat searches and once with the plain scans of
// the whole pool: every call the game makes, every record of the pool and the
// whole state dump must come out the same, byte for byte, tick after tick.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "field/ObjectPool.h"
#include "flow/SpawnSchedule.h"
#include "main/StateDump.h"
#include "unit/field_world.h"

using fieldtest::Frames;
using fieldtest::World;

namespace {

// The kinds of the battle: shooters along a lane, shooters all around, a
// striker, a unit no explosion hurts, a unit that goes hungry, walkers, and
// an enemy that fires back. Sounds tell what happened: 7 a shot hit, 8 a
// death, 9 a strike.
void MakeKinds(World& w)
{
    auto unit = [&](int32_t code) -> ObjectRecord& {
        ObjectRecord& u = w.Kind(code);
        u.antibeat = 12, u.beat = 3, u.beattimes = 1000, u.attackbnd = 4;
        u.weaponspeed = 0.5f, u.weapontimeunit = 0, u.bombtimeunit = 100, u.weaponzvalue = 1;
        u.weapon = Frames({{50, 0, 10001}, {50, 0, 10002}});
        u.bomb = Frames({{50, 0, 1}, {50, 0, 2}});
        u.beataction = Frames({{50, 0, 5}, {100, 0, 6}});
        u.normal = Frames({{50, 0, 1}, {50, 0, 2}});
        u.destroy = Frames({{50, 0, 7}});
        u.weapondirnum = Frames({{1, 1, 0}});
        u.beatsound2 = 7, u.beatsound3 = 8;
        return u;
    };
    unit(3).weapondirnum = Frames({{1, 2, 0}, {9, 1, 0}});
    ObjectRecord& around = unit(8);
    around.weapondirnum = Frames({{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}, {7, 1, 0},
                                  {8, 1, 0}});
    around.attackbnd = 2.5f, around.timeunit = 100;
    ObjectRecord& striker = unit(12);
    striker.weaponspeed = 0, striker.attackbnd = 1.5f, striker.beatslow = 150, striker.beatsound1 = 9;
    striker.weapon = Frames({{50, 0, 11}, {50, 0, 12}});
    striker.beatstyle = Frames({{50, 0, 30}, {50, 0, 31}});
    ObjectRecord& plain = unit(1);
    plain.weapondirnum = Frames({{1, 1, 0}});
    plain.beatslow = 100, plain.beatstyle = Frames({{50, 0, 30}});
    ObjectRecord& hungry = unit(13);
    hungry.beattimes = 2, hungry.eatstar = 25;

    auto enemy = [&](int32_t code, float speed, int8_t hp) -> ObjectRecord& {
        ObjectRecord& e = w.Kind(code);
        e.movetype = 1, e.speed = speed, e.antibeat = hp, e.beat = 2, e.bombtimeunit = 50;
        e.vector[0] = -1;
        e.normal = Frames({{50, 0, 1}, {50, 0, 2}});
        e.beataction = Frames({{50, 0, 5}, {50, 0, 6}});
        e.destroy = Frames({{50, 0, 7}, {50, 0, 8}});
        e.beatstyle = Frames({{50, 0, 30}});
        e.beatsound2 = 7, e.beatsound3 = 8;
        return e;
    };
    enemy(201, 0.1f, 9);
    enemy(202, 0.25f, 4).timeunit = 50;
    ObjectRecord& gunner = enemy(204, 0.05f, 20);
    gunner.beattimes = 1000, gunner.attackbnd = 3, gunner.weaponspeed = 0.4f, gunner.weaponzvalue = 1;
    gunner.weapon = Frames({{50, 0, 10001}});
    gunner.bomb = Frames({{50, 0, 1}});

    for (int32_t code : {1, 3, 8, 12, 13, 201, 202, 204})
        for (int32_t key : {0, 1, 2, 5, 6, 51, 81})
            w.Image(code, key);
    for (int32_t key : {10001, 10002})
        w.Image(10000, key);
    for (int32_t key : {1, 2, 7, 8, 11, 12, 30, 31})
        w.Image(20000, key);
}

// n creatures in random places; a third side now and then; the spawn
// schedule keeps sending enemies in between ticks.
void MakeField(World& w, uint32_t seed, int n)
{
    MakeKinds(w);
    std::mt19937 g(seed);
    auto pick = [&](int k) { return static_cast<int>(g() % static_cast<uint32_t>(k)); };
    auto real = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(g() % 1000) / 1000.0f; };
    const int32_t units[] = {1, 3, 3, 3, 8, 12, 12, 13};
    const int32_t enemies[] = {201, 201, 202, 204};
    for (int i = 0; i < n; ++i) {
        const int32_t side = pick(25) == 0 ? 2 : (pick(2) == 0 ? 1 : -1);
        if (side == 1) {
            // Units on whole cells mostly, like placed ones; some in between.
            const float x = pick(3) == 0 ? real(0, 5) : static_cast<float>(pick(6));
            const float y = pick(3) == 0 ? real(0, 4) : static_cast<float>(pick(5));
            w.Place(units[pick(8)], x, y, side);
        } else {
            w.Place(enemies[pick(4)], real(4, 10), static_cast<float>(pick(5)), side);
        }
    }
    PassRecord pass;
    for (int i = 0; i < 40; ++i)
        pass.spawns.push_back({enemies[pick(4)], pick(3), 1 + pick(5), 10 + pick(2)});
    w.d().m_state.m_passes.push_back(pass);
    w.d().m_state.m_curPass = pass;
}

std::vector<std::string> Lines(const World& w)
{
    std::vector<std::string> lines;
    for (const fieldtest::Call& c : w.trace.calls) {
        std::string line = std::to_string(c.tick) + " " + c.op;
        for (const TraceValue& v : c.args) {
            line += ' ';
            AppendTraceJson(line, v);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

size_t Count(const std::vector<std::string>& lines, const std::string& what)
{
    size_t n = 0;
    for (const std::string& l : lines)
        n += l.find(what) != std::string::npos;
    return n;
}

void PlayBoth(uint32_t seed, int n, int ticks)
{
    SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(n) + " objects");
    World indexed, plain;
    plain.d().m_state.m_poolIndex.SetEnabled(false);
    MakeField(indexed, seed, n);
    MakeField(plain, seed, n);

    for (int t = 1; t <= ticks; ++t) {
        for (World* w : {&indexed, &plain}) {
            w->trace.tick = ++w->ticks;
            w->d().m_state.m_bLossRunning = false;  // play on past a loss: the field is the test
            StepObjects(w->d());
        }
        // Every change of the pass was told to the index.
        ASSERT_TRUE(indexed.d().m_state.m_poolIndex.Matches(indexed.pool())) << "tick " << t;
        for (World* w : {&indexed, &plain})
            RunSpawnSchedule(w->d());
        ASSERT_EQ(indexed.pool().size(), plain.pool().size()) << "tick " << t;
        for (size_t i = 0; i < plain.pool().size(); ++i)
            ASSERT_TRUE(indexed.pool()[i] == plain.pool()[i]) << "tick " << t << ", slot " << i;
    }
    const std::vector<std::string> a = Lines(indexed), b = Lines(plain);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i], b[i]) << "call " << i;
    EXPECT_EQ(DumpState(indexed.d(), indexed.timers), DumpState(plain.d(), plain.timers));

    // The battle did what it is meant to test: shots hit, creatures died,
    // strikes fell, slots were reused and the pool grew.
    EXPECT_GT(Count(b, "PlaySoundEntry 201 7") + Count(b, "PlaySoundEntry 202 7"), 0u);
    EXPECT_GT(Count(b, "PlaySoundEntry 3 7"), 0u);  // enemy shots hit units too
    EXPECT_GT(Count(b, " 8 false"), 0u);
    EXPECT_GT(Count(b, "PlaySoundEntry 12 9"), 0u);
    EXPECT_GT(Count(b, "AddImageObject"), static_cast<size_t>(n));
    EXPECT_GT(plain.trace.calls.size(), static_cast<size_t>(ticks * n / 4));
}

TEST(FieldIndexDifferential, ThousandsOfObjectsForTensOfTicks)
{
    PlayBoth(7u, 2000, 40);
}

TEST(FieldIndexDifferential, HundredsOfObjectsForHundredsOfTicks)
{
    PlayBoth(11u, 300, 250);
    PlayBoth(12u, 60, 300);
}

}  // namespace
