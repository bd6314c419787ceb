// The life of shots and effects after they were made: flight, hit and
// explosion, the effect frames, and the release of the creature that fired.
#include "field/Combat.h"
#include "field/CreatureStep.h"
#include "field/ObjectPool.h"
#include "field/Weapons.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/PoolScans.h"
#include "sound/SoundTable.h"

int FindHitTarget(const GameState& state, int i)
{
    const PoolIndex& index = state.m_poolIndex;
    return index.InForce() ? index.FindHitTarget(state.m_objects, i) : scan::FindHitTarget(state.m_objects, i);
}

std::vector<int> CollectSplashVictims(const GameState& state, float x1, float y1, float x2, float y2, int32_t side)
{
    std::vector<int> victims;
    victims.reserve(128);  // a crowd under one explosion, without growing the list step by step
    const PoolIndex& index = state.m_poolIndex;
    if (index.InForce())
        index.CollectSplashVictims(state.m_objects, x1, y1, x2, y2, side, victims);
    else
        scan::CollectSplashVictims(state.m_objects, x1, y1, x2, y2, side, victims);
    return victims;
}

int FindCreatureById(const GameState& state, int32_t id)
{
    const PoolIndex& index = state.m_poolIndex;
    return index.InForce() ? index.FindCreatureById(state.m_objects, id) : scan::FindCreatureById(state.m_objects, id);
}

bool BoxesOverlap(const ObjectRecord& a, const ObjectRecord& b)
{
    return b.x1 <= a.x2 && a.x1 <= b.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// Returns true when slot j was the one that ends the release.
static bool ReleaseOne(GameState& state, int j)
{
    ObjectRecord& o = state.m_objects[j];
    o.liveWeapons -= 1;
    if (o.liveWeapons > 0)
        return false;
    o.ownerId = 0;
    o.attackState = 0;
    TouchSlot(state, j);
    return true;
}

void ReleaseWeapon(GameContext& g, int32_t id)
{
    GameState& state = g.state;
    const PoolIndex& index = state.m_poolIndex;
    if (index.InForce()) {
        // The list of slots is not changed before the release ends.
        if (const std::vector<int>* slots = index.SlotsWithId(id))
            for (int j : *slots)
                if (scan::HasId(state.m_objects[j], id) && ReleaseOne(state, j))
                    return;
        return;
    }
    for (size_t j = 0; j < state.m_objects.size(); ++j)
        if (scan::HasId(state.m_objects[j], id) && ReleaseOne(state, static_cast<int>(j)))
            return;
}

// The object's slot becomes free and its picture hidden; the creature that
// made it learns that one of its weapons ended.
static void EndWeapon(GameContext& g, int i)
{
    ObjectRecord& o = g.state.m_objects[i];
    g.draw.SetObjectImage(o.objectId, 0);
    o.isFree = 1;
    o.stepMs = 0;
    ReleaseWeapon(g, o.ownerId);
    g.state.m_objects[i].ownerId = 0;
    TouchSlot(g.state, i);
}

static void Explode(GameContext& g, int i, int target)
{
    {
        const ObjectRecord& t = g.state.m_objects[target];
        if (t.beatsound2 != 0)
            PlaySoundEntry(g.sound, t.code, t.beatsound2, false);
    }
    ObjectRecord& w = g.state.m_objects[i];
    w.code = code::kEffect;
    w.stepMs = 0;
    w.attackState = 0;
    w.targetId = 0;
    w.pauseMs = 0;
    w.timeunit = w.bombtimeunit;
    w.frames.clear();
    w.beataction.clear();
    w.normal.clear();
    w.frames = w.bomb;  // keeps its ownerId: the explosion still counts as the creature's weapon
    TouchSlot(g.state, i);

    const std::vector<int> victims =
        CollectSplashVictims(g.state, static_cast<float>(w.x1 + 0.0001), static_cast<float>(w.y1 + 0.0001),
                             static_cast<float>(w.x2 - 0.0001), static_cast<float>(w.y2 - 0.0001), w.friend_);
    for (int k : victims) {
        const ObjectRecord& shot = g.state.m_objects[i];
        ObjectRecord& victim = g.state.m_objects[k];
        victim.antibeat = static_cast<int8_t>(victim.antibeat - shot.beat);
        if (shot.beatslow > 0) {
            if (victim.pauseMs == 0)
                victim.pauseMs = shot.beatslow;
            // A victim standing over the creature that fired, or hit after
            // that creature died, keeps its own frames.
            const int owner = FindCreatureById(g.state, shot.ownerId);
            if (owner >= 0 && !BoxesOverlap(victim, g.state.m_objects[owner])) {
                victim.frames.clear();
                ApplyBeatStyle(g, i, k);
            }
        }
        if (g.state.m_objects[k].antibeat <= 0 && code::IsBelowShots(g.state.m_objects[k].code))
            Death(g, k, i);
    }
}

void WeaponStep(GameContext& g, int i)
{
    ObjectRecord& w = g.state.m_objects[i];
    w.stepMs = 0;
    MoveAlongVector(w, w.weaponspeed);
    TouchSlot(g.state, i);
    if (w.x1 > 10 || w.x1 < 0 || w.y2 > 5 || w.y2 < 0) {
        EndWeapon(g, i);
        return;
    }
    g.draw.SetObjectRect(w.objectId, w.x1, w.y1, w.z1, w.x2, w.y2, w.z2);
    const int target = FindHitTarget(g.state, i);
    if (target >= 0) {
        Explode(g, i, target);
        return;
    }
    if (!w.frames.empty()) {
        PairEntry& current = w.frames.back();
        ShowPicture(g, w.objectId, picture::kShotGroup, current.key);
        current.extra += 50;
        if (current.extra >= current.value)
            w.frames.pop_back();
    } else if (!w.normal.empty()) {
        // The flight animation loops.
        PushFramesReversed(w.frames, w.normal);
    }
}

void EffectStep(GameContext& g, int i)
{
    ObjectRecord& e = g.state.m_objects[i];
    // Once its time is gathered an effect steps at every tick: it never resets.
    if (e.stepMs < e.timeunit) {
        e.stepMs += 50;
        return;
    }
    if (e.frames.empty())
        return;
    PairEntry& current = e.frames.back();
    ShowPicture(g, e.objectId, picture::kEffectGroup, current.key);
    current.extra += 50;
    if (current.extra >= current.value) {
        e.frames.pop_back();
        if (e.targetId == 99)
            StrikeArea(g, i, e.beat);  // a strike hits once per frame it finishes
    }
    if (g.state.m_objects[i].frames.empty())
        EndWeapon(g, i);
}
