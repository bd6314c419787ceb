// The waves rise in three ways: more enemies (three and two more a wave),
// shorter gaps between them, and from the sixth wave on more hit points. The
// kinds come from the passes of the campaign in the order it brings them in:
// wave w draws from the enemies of its first 3w passes, so the late kinds
// join as the waves go on.
#include "flow/Endless.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/KeyTable.h"
#include "data/Progress.h"
#include "field/Money.h"
#include "game/GameContext.h"
#include "game/Random.h"

namespace {

struct Lanes {
    std::vector<int32_t> kinds;  // in the order the campaign first sends them
    std::vector<int32_t> rows;
    int32_t column = 10;
};

bool HasKind(const GameState& state, int32_t code)
{
    for (const ObjectRecord& k : state.m_kinds)
        if (k.code == code)
            return true;
    return false;
}

Lanes LanesOf(const GameState& state, size_t passes)
{
    Lanes l;
    bool columnSeen = false;
    for (size_t p = 0; p < passes && p < state.m_passes.size(); ++p) {
        // Stored last first: the first to come is at the back.
        const auto& spawns = state.m_passes[p].spawns;
        for (auto it = spawns.rbegin(); it != spawns.rend(); ++it) {
            if (it->kind <= 0 || !HasKind(state, it->kind))
                continue;
            if (std::find(l.kinds.begin(), l.kinds.end(), it->kind) == l.kinds.end())
                l.kinds.push_back(it->kind);
            if (std::find(l.rows.begin(), l.rows.end(), it->row) == l.rows.end())
                l.rows.push_back(it->row);
            if (!columnSeen)
                l.column = it->column, columnSeen = true;
        }
    }
    std::sort(l.rows.begin(), l.rows.end());
    return l;
}

void WriteBest(GameContext& g)
{
    WriteSetting(g, g.state.m_strIniPath, kEndlessBestKey, std::to_string(g.state.m_endless.best));
}

}  // namespace

void NoteCampaignWon(GameContext& g)
{
    EndlessState& e = g.state.m_endless;
    if (!e.enabled || e.unlocked)
        return;
    e.unlocked = true;
    WriteBest(g);
}

PassRecord BuildEndlessWave(GameState& state, int32_t wave)
{
    PassRecord pass;
    const size_t reach = static_cast<size_t>(std::max(1, wave)) * 3;
    Lanes lanes = LanesOf(state, reach);
    if (lanes.kinds.empty())
        lanes = LanesOf(state, state.m_passes.size());
    if (lanes.kinds.empty())
        return pass;
    const int32_t count = 3 + 2 * wave;
    const int32_t gap = std::max(10, 60 - 4 * wave);  // main ticks between two enemies, on average
    std::vector<SpawnEntry> comingFirstFirst;
    for (int32_t i = 0; i < count; ++i) {
        SpawnEntry e;
        e.kind = lanes.kinds[static_cast<size_t>(RandInt(state, 0, static_cast<int32_t>(lanes.kinds.size()) - 1))];
        e.row = lanes.rows[static_cast<size_t>(RandInt(state, 0, static_cast<int32_t>(lanes.rows.size()) - 1))];
        e.column = lanes.column;
        e.delay = i == 0 ? 60 : RandInt(state, gap / 2, gap + gap / 2);
        comingFirstFirst.push_back(e);
    }
    pass.spawns.assign(comingFirstFirst.rbegin(), comingFirstFirst.rend());
    return pass;
}

int8_t EndlessHitPoints(int8_t hp, int32_t wave)
{
    if (hp <= 0 || wave <= 5)
        return hp;
    const int64_t scaled = (int64_t{hp} * (10 + (wave - 5)) + 5) / 10;
    return static_cast<int8_t>(std::min<int64_t>(scaled, 127));
}

bool StartEndless(GameContext& g)
{
    EndlessState& e = g.state.m_endless;
    if (!e.enabled || !e.unlocked || e.running)
        return false;
    PassRecord first = BuildEndlessWave(g.state, 1);
    if (first.spawns.empty())
        return false;
    e.running = true;
    e.wave = 1;
    g.state.m_curPass = std::move(first);
    return true;
}

void EndlessWaveCleared(GameContext& g)
{
    EndlessState& e = g.state.m_endless;
    if (e.wave > e.best) {
        e.best = e.wave;
        WriteBest(g);
    }
    // A wave beaten pays like a pass, a little more each time.
    EarnMoney(g.state, 100 + 20 * e.wave);
    ShowMoney(g, g.state.m_nMoney, true);
    ++e.wave;
    g.state.m_curPass = BuildEndlessWave(g.state, e.wave);
}

void EndEndless(GameContext& g)
{
    EndlessState& e = g.state.m_endless;
    if (!e.running)
        return;
    e.running = false;
}
