// The life of shots and effects after they were made: flight, hit and
// explosion, the effect frames, and the release of the creature that fired.
#include <cmath>

#include "field/Combat.h"
#include "field/CreatureStep.h"
#include "field/ObjectPool.h"
#include "field/Weapons.h"
#include "game/GameContext.h"
#include "sound/SoundTable.h"

int FindHitTarget(const GameState& state, int i)
{
    const auto& pool = state.m_objects;
    const ObjectRecord& w = pool[i];
    for (size_t j = 0; j < pool.size(); ++j) {
        const ObjectRecord& o = pool[j];
        // Any object of another side counts, shots and effects included.
        if (static_cast<int>(j) != i && o.isFree == 0 && o.friend_ != w.friend_ && o.y1 <= w.cy && w.cy <= o.y2 &&
            std::fabs(w.cx - o.cx) <= 0.5)
            return static_cast<int>(j);
    }
    return -1;
}

std::vector<int> CollectSplashVictims(const GameState& state, float x1, float y1, float x2, float y2, int32_t side)
{
    std::vector<int> victims;
    const auto& pool = state.m_objects;
    for (size_t j = 0; j < pool.size(); ++j) {
        const ObjectRecord& o = pool[j];
        // Code 1 is never hurt by an explosion.
        if (o.isFree == 0 && o.friend_ != side && o.code > 1 && o.code < 9999 && o.x2 >= x1 && o.x1 <= x2 &&
            o.y2 >= y1 && o.y1 <= y2)
            victims.push_back(static_cast<int>(j));
    }
    return victims;
}

int FindCreatureById(const GameState& state, int32_t id)
{
    const auto& pool = state.m_objects;
    for (size_t j = 0; j < pool.size(); ++j)
        if (pool[j].isFree == 0 && pool[j].objectId == id && pool[j].code < 9999)
            return static_cast<int>(j);
    return -1;
}

bool BoxesOverlap(const ObjectRecord& a, const ObjectRecord& b)
{
    return b.x1 <= a.x2 && a.x1 <= b.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

void ReleaseWeapon(GameContext& g, int32_t id)
{
    for (ObjectRecord& o : g.state.m_objects) {
        if (o.isFree != 0 || o.objectId != id)
            continue;
        o.liveWeapons -= 1;
        if (o.liveWeapons <= 0) {
            o.ownerId = 0;
            o.attackState = 0;
            return;
        }
    }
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
}

static void Explode(GameContext& g, int i, int target)
{
    {
        const ObjectRecord& t = g.state.m_objects[target];
        if (t.beatsound2 != 0)
            PlaySoundEntry(g.sound, t.code, t.beatsound2, false);
    }
    ObjectRecord& w = g.state.m_objects[i];
    w.code = 20000;
    w.stepMs = 0;
    w.attackState = 0;
    w.targetId = 0;
    w.pauseMs = 0;
    w.timeunit = w.bombtimeunit;
    w.frames.clear();
    w.beataction.clear();
    w.normal.clear();
    w.frames = w.bomb;  // keeps its ownerId: the explosion still counts as the creature's weapon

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
        if (g.state.m_objects[k].antibeat <= 0 && g.state.m_objects[k].code < 10000)
            Death(g, k, i);
    }
}

void WeaponStep(GameContext& g, int i)
{
    ObjectRecord& w = g.state.m_objects[i];
    w.stepMs = 0;
    MoveAlongVector(w, w.weaponspeed);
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
        ShowPicture(g, w.objectId, 10000, current.key);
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
    ShowPicture(g, e.objectId, 20000, current.key);
    current.extra += 50;
    if (current.extra >= current.value) {
        e.frames.pop_back();
        if (e.targetId == 99)
            StrikeArea(g, i, e.beat);  // a strike hits once per frame it finishes
    }
    if (g.state.m_objects[i].frames.empty())
        EndWeapon(g, i);
}
