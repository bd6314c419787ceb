#include "field/Combat.h"

#include <vector>

#include "field/ObjectPool.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/ImageTable.h"
#include "game/PoolScans.h"
#include "sound/SoundTable.h"

bool CanAttack(const GameState& state, int a)
{
    const PoolIndex& index = state.m_poolIndex;
    const auto& pool = state.m_objects;
    const int32_t self = pool[a].objectId;
    // Neither search changes anything, so the index asks the cheap one
    // first: whether a weapon is in play is one count, the reach a search.
    if (index.InForce())
        return !index.HasLiveWeapon(pool, self) && index.AnyInReach(pool, a);
    if (!scan::AnyInReach(pool, a))
        return false;
    // One attack at a time: no shot or strike of its own may still be in play.
    return !scan::HasLiveWeapon(pool, self);
}

int FindBlocker(const GameState& state, int a)
{
    const PoolIndex& index = state.m_poolIndex;
    return index.InForce() ? index.FindBlocker(state.m_objects, a) : scan::FindBlocker(state.m_objects, a);
}

int HitObjectById(GameContext& g, int32_t id, int8_t damage)
{
    const PoolIndex& index = g.state.m_poolIndex;
    auto& pool = g.state.m_objects;
    const int j = index.InForce() ? index.FindLiveById(pool, id) : scan::FindLiveById(pool, id);
    if (j >= 0) {
        ObjectRecord& o = pool[j];
        o.antibeat = static_cast<int8_t>(o.antibeat - damage);
    }
    return j;
}

void MeleeHit(GameContext& g, int a)
{
    const ObjectRecord& biter = g.state.m_objects[a];
    const int t = HitObjectById(g, biter.targetId, biter.beat);
    if (t >= 0 && g.state.m_objects[t].antibeat <= 0 && code::IsLiving(g.state.m_objects[t].code))
        Death(g, t, a);
}

void StrikeArea(GameContext& g, int a, int8_t damage)
{
    auto& pool = g.state.m_objects;
    // What a hit changes (hit points, pause, frames) decides nobody else's
    // place under the strike, so the victims can be found first.
    std::vector<int> victims;
    const PoolIndex& index = g.state.m_poolIndex;
    if (index.InForce())
        index.CollectStruck(pool, a, victims);
    else
        scan::CollectStruck(pool, a, victims);
    for (int j : victims) {
        const ObjectRecord& s = pool[a];
        ObjectRecord& o = pool[j];
        // A strike never kills by itself: the victim dies at its own next step
        // if it is then below 0.
        o.antibeat = static_cast<int8_t>(o.antibeat - damage);
        if (s.beatslow > 0 && o.pauseMs == 0)
            o.pauseMs = s.beatslow;
        ApplyBeatStyle(g, a, j);
    }
}

void ApplyBeatStyle(GameContext& g, int a, int b)
{
    auto& pool = g.state.m_objects;
    const int size = static_cast<int>(pool.size());
    if (a < 0 || a >= size || b < 0 || b >= size)
        return;
    ObjectRecord& hitter = pool[a];
    ObjectRecord& beaten = pool[b];  // the same record when a == b
    if (!beaten.beatstyle.empty()) {
        if (!hitter.beatstyle.empty() && hitter.beatstyle.front().key == beaten.beatstyle.front().key) {
            beaten.frames = beaten.beatstyle;
            return;
        }
        beaten.frames.clear();
    }
    for (const PairEntry& e : hitter.beatstyle) {
        if (FindImage(g.state, beaten.code, e.key) != 0)
            beaten.frames.push_back(e);
        else
            beaten.frames.push_back({e.value, e.extra, 0});
    }
    if (beaten.beatstyle.empty())
        beaten.beatstyle = hitter.frames;
}

void Death(GameContext& g, int victim, int killer)
{
    {
        const ObjectRecord& v = g.state.m_objects[victim];
        if (v.beatsound3 > 0)
            PlaySoundEntry(g.sound, v.code, v.beatsound3, false);
        else
            PlaySoundEntry(g.sound, sound::kGameGroup, sound::kHit, false);
    }
    if (killer >= 0 && killer < static_cast<int>(g.state.m_objects.size()))
        g.state.m_objects[victim].timeunit = g.state.m_objects[killer].bombtimeunit;
    PlayDeathFrames(g, victim);
}

void PlayDeathFrames(GameContext& g, int victim)
{
    ObjectRecord& v = g.state.m_objects[victim];
    v.code = code::kEffect;
    v.stepMs = 0;
    v.attackState = 0;
    v.targetId = 0;
    v.frames.clear();
    v.beataction.clear();
    v.normal.clear();
    // Death frames play from the last entry of `destroy` to the first.
    v.frames = v.destroy;
    TouchSlot(g.state, victim);
}
