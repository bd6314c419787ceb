// Cost of one tick of play for pools of 50, 500 and 5,000 live objects, with
// the combat searches answered by the pool index and, side by side in the
// same run, by plain scans of the whole pool (quadratic in the pool size).
#include <benchmark/benchmark.h>

#include <random>

#include "app/CKivDlg.h"
#include "field/ObjectPool.h"
#include "field/Weapons.h"
#include "flow/MainTick.h"
#include "flow/SpawnSchedule.h"
#include "platform/Timers.h"

namespace {

PairList Frames(std::initializer_list<PairEntry> e)
{
    return PairList(e);
}

// A field of n live objects: 40 % shooting units on the left, 40 % enemies
// walking in from the right, 20 % shots in flight. Positions come from a
// fixed seed so every run measures the same field.
struct Field {
    TimerQueue timers;
    Platform platform;
    std::unique_ptr<CKivDlg> dlg;
    std::vector<ObjectRecord> snapshot;

    explicit Field(int n)
    {
        platform.timers = &timers;
        dlg = std::make_unique<CKivDlg>(platform);
        CKivDlg& d = *dlg;
        d.m_state.m_bPlaying = true;
        d.m_state.m_passes.push_back(PassRecord{});
        d.m_state.m_curPass.spawns = {{201, 1000000, 1, 10}};  // the schedule runs but never releases

        ObjectRecord unit;
        unit.code = 3, unit.antibeat = 100, unit.beat = 1, unit.beattimes = 1000000, unit.attackbnd = 4;
        unit.weaponspeed = 0.3f, unit.weaponzvalue = 1, unit.bombtimeunit = 100;
        unit.weapon = Frames({{50, 0, 10001}});
        unit.bomb = Frames({{50, 0, 1}, {50, 0, 2}});
        unit.beataction = Frames({{50, 0, 5}, {50, 0, 6}});
        unit.normal = Frames({{50, 0, 1}, {50, 0, 2}});
        unit.destroy = Frames({{50, 0, 7}});
        unit.weapondirnum = Frames({{1, 1, 0}});
        ObjectRecord enemy;
        enemy.code = 201, enemy.movetype = 1, enemy.antibeat = 100, enemy.beat = 1, enemy.speed = 0.01f;
        enemy.vector[0] = -1;
        enemy.normal = Frames({{50, 0, 1}, {50, 0, 2}});
        enemy.beataction = Frames({{50, 0, 5}});
        enemy.destroy = Frames({{50, 0, 7}});
        d.m_state.m_kinds = {unit, enemy};
        for (int code : {3, 201})
            for (int key : {0, 1, 2, 5, 6, 7})
                d.m_state.m_images.push_back({static_cast<int32_t>(d.m_state.m_images.size() + 1), key, code});

        std::mt19937 place(12345u);
        auto coord = [&](float lo, float hi) {
            return lo + (hi - lo) * static_cast<float>(place() % 10000) / 10000.0f;
        };
        for (int i = 0; i < n; ++i) {
            const int kind = i % 5;
            if (kind < 2) {
                const float x = static_cast<float>(place() % 6), y = static_cast<float>(place() % 5);
                CreateObjectFromKind(d, 3, x, y, 0, x + 1, y + 1, 0, 1);
            } else if (kind < 4) {
                const float x = coord(6, 9), y = static_cast<float>(place() % 5);
                CreateObjectFromKind(d, 201, x, y, 0, x + 1, y + 1, 0, -1);
            } else {
                ObjectRecord& owner = d.m_state.m_objects[static_cast<size_t>(i - 4)];
                const float x = coord(0, 5), y = coord(0, 4.4f);
                CreateWeaponObject(d, x, y, 1, x + 0.6f, y + 0.6f, 1, 1, 0, 0, owner);
            }
        }
        // A few ticks so that attacks, frames and flights are under way.
        for (int t = 0; t < 3; ++t)
            Tick();
        snapshot = d.m_state.m_objects;
    }

    void Tick()
    {
        StepObjects(*dlg);
        RunSpawnSchedule(*dlg);
    }
};

// One run of the field: the pool is put back to the same snapshot before
// every tick, outside the timing, and the pool index is brought up to date
// with it there too, as the previous tick would have left it; so each tick
// measured starts from the same field with the index in step, as in play.
template <typename Step>
void RunTicks(benchmark::State& state, bool indexed, Step&& step)
{
    Field field(static_cast<int>(state.range(0)));
    CKivDlg& d = *field.dlg;
    d.m_state.m_poolIndex.SetEnabled(indexed);
    size_t live = 0;
    for (const ObjectRecord& o : field.snapshot)
        live += o.isFree == 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.m_state.m_objects = field.snapshot;
        d.m_state.m_bLossRunning = false;
        d.m_state.m_poolIndex.Begin(d.m_state.m_objects);
        d.m_state.m_poolIndex.End();
        state.ResumeTiming();
        step(d);
        benchmark::DoNotOptimize(d.m_state.m_objects.data());
    }
    state.counters["live"] = static_cast<double>(live);
    state.counters["pool"] = static_cast<double>(field.snapshot.size());
}

// The field part of the tick: every object, then the spawn schedule. The
// plain first-match scans of the whole pool are the anchor.
void BM_FieldTick(benchmark::State& state)
{
    RunTicks(state, true, [](CKivDlg& d) {
        StepObjects(d);
        RunSpawnSchedule(d);
    });
}
void BM_FieldTickPlainScans(benchmark::State& state)
{
    RunTicks(state, false, [](CKivDlg& d) {
        StepObjects(d);
        RunSpawnSchedule(d);
    });
}
BENCHMARK(BM_FieldTick)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldTickPlainScans)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The whole main tick, gates, panels and refresh included.
void BM_MainTick(benchmark::State& state)
{
    RunTicks(state, true, [](CKivDlg& d) { MainTick(d); });
}
void BM_MainTickPlainScans(benchmark::State& state)
{
    RunTicks(state, false, [](CKivDlg& d) { MainTick(d); });
}
BENCHMARK(BM_MainTick)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainTickPlainScans)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace


BENCHMARK_MAIN();
