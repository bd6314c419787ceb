#include "flow/SpawnSchedule.h"

#include "field/Arrivals.h"
#include "field/ObjectPool.h"
#include "flow/Endless.h"
#include "game/GameContext.h"
#include "game/Ids.h"

// One less in 32 bits, wrapping like the game's integers: a row or column read
// from the data may be the lowest int32, and plain subtraction would overflow.
static float OneLess(int32_t v)
{
    return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(v) - 1u));
}

// An enemy just made: its hit points as the difficulty and the endless wave
// have them. On Normal outside endless play nothing changes.
static void Arrive(GameContext& g, int32_t objectId)
{
    if (g.state.m_difficulty == Difficulty::Normal && !g.state.m_endless.running)
        return;
    StrengthenArrival(g.state, objectId, [&g](int8_t packHp) {
        int8_t hp = ScaledHitPoints(g.state.m_difficulty, packHp);
        if (g.state.m_endless.running)
            hp = EndlessHitPoints(hp, g.state.m_endless.wave);
        return hp;
    });
}

void RunSpawnSchedule(GameContext& g)
{
    if (g.state.m_passes.empty())
        return;
    auto& spawns = g.state.m_curPass.spawns;
    if (!spawns.empty()) {
        SpawnEntry& e = spawns.back();
        if (e.delay > 0) {
            e.delay -= 1;
            return;
        }
        // A kind of 0 or less holds the schedule here for good.
        if (e.kind <= 0)
            return;
        const SpawnEntry entry = e;
        const size_t left = spawns.size();
        const Difficulty d = g.state.m_difficulty;
        if (!SpawnLeftOut(d, left)) {
            Arrive(g, CreateObjectFromKind(g, entry.kind, OneLess(entry.column), OneLess(entry.row), 0.0f,
                                           static_cast<float>(entry.column), static_cast<float>(entry.row), 0.0f,
                                           -1));
            if (SpawnDoubled(d, left)) {
                // Half a cell behind, so the two do not stand on each other.
                const float behind = static_cast<float>(entry.column) + 0.5f;
                Arrive(g, CreateObjectFromKind(g, entry.kind, behind - 1.0f, OneLess(entry.row), 0.0f, behind,
                                               static_cast<float>(entry.row), 0.0f, -1));
            }
        }
        spawns.pop_back();
    }
    if (!spawns.empty() || g.state.m_nSeqStep != 0)
        return;
    for (const ObjectRecord& o : g.state.m_objects)
        if (o.isFree == 0 && o.friend_ < 0)
            return;
    if (g.state.m_endless.running) {
        EndlessWaveCleared(g);
        return;
    }
    g.state.m_nSeqStep = 1;
}

void OnPassLost(GameContext& g, int objectIndex)
{
    EndEndless(g);
    HoldAtLossLine(g.state, objectIndex);
    g.state.m_bLossRunning = true;
    g.KillTimer(timer::kMain);
    g.SetTimer(timer::kFailure, 100);
}

void SelectCurrentPass(GameContext& g)
{
    const int64_t i = static_cast<int64_t>(g.state.m_nPassNum) - 1;
    const int64_t n = static_cast<int64_t>(g.state.m_passes.size());
    if (i >= 0 && i < n) {
        g.state.m_curPass = g.state.m_passes[static_cast<size_t>(i)];
    } else if (i < 0) {
        g.state.m_nPassNum = 1;
        g.state.m_nScrProc = -1;
        if (!g.state.m_passes.empty())
            g.state.m_curPass = g.state.m_passes[0];
    }
}
