#include "field/CreatureStep.h"

#include "field/Combat.h"
#include "field/ObjectPool.h"
#include "field/Weapons.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/Random.h"
#include "sound/SoundTable.h"

void PushFramesReversed(PairList& frames, const PairList& source)
{
    // One element at a time: the lists are a few frames long and the frame
    // stack keeps its room from one refill to the next, so each append is a
    // store, where a range insert through reverse iterators costs as much
    // again. This runs for most creatures at every tick.
    const PairEntry* const first = source.data();
    for (const PairEntry* in = first + source.size(); in != first;)
        frames.push_back(*--in);
}

static float Moved(float coordinate, double delta)
{
    return static_cast<float>(coordinate + delta);
}

void MoveAlongVector(ObjectRecord& o, float speed)
{
    const double dx = static_cast<double>(speed) * o.vector[0];
    const double dy = static_cast<double>(speed) * o.vector[1];
    const double dz = static_cast<double>(speed) * o.vector[2];
    o.x1 = Moved(o.x1, dx), o.x2 = Moved(o.x2, dx), o.cx = Moved(o.cx, dx);
    o.y1 = Moved(o.y1, dy), o.y2 = Moved(o.y2, dy), o.cy = Moved(o.cy, dy);
    o.z1 = Moved(o.z1, dz), o.z2 = Moved(o.z2, dz), o.cz = Moved(o.cz, dz);
}

// Walking after a finished frame. Returns false when the creature crossed the
// loss line: its rectangle is then not sent to the control.
static bool Walk(GameContext& g, int i)
{
    ObjectRecord& o = g.state.m_objects[i];
    if (o.friend_ < 0) {
        const int t = FindBlocker(g.state, i);
        if (t >= 0) {
            if (o.targetId == 0)
                o.targetId = g.state.m_objects[t].objectId;
            return true;
        }
        if (o.targetId > 0)
            o.targetId = 0;
    }
    if (o.pauseMs > 0) {
        o.pauseMs -= 50;
        return true;
    }
    MoveAlongVector(o, o.speed);
    TouchSlot(g.state, i);
    if (o.x1 < 0) {
        // The loss puts x1 alone back on the line; the rest keeps the move.
        if (g.hooks.passLost)
            g.hooks.passLost(g, i);
        TouchSlot(g.state, i);
        return false;
    }
    return true;
}

static void FrameStep(GameContext& g, int i)
{
    g.state.m_objects[i].frames.back().extra += 50;
    {
        const ObjectRecord& o = g.state.m_objects[i];
        if (o.attackState == 1 && o.beattimes > 0)
            Fire(g, i);  // may grow the pool: take the record again below
    }
    ObjectRecord& o = g.state.m_objects[i];
    const PairEntry current = o.frames.back();
    if (current.extra < current.value)
        return;
    ShowPicture(g, o.objectId, o.code, current.key);
    o.frames.pop_back();
    if (o.movetype == 1 && !Walk(g, i))
        return;
    const ObjectRecord& moved = g.state.m_objects[i];
    g.draw.SetObjectRect(moved.objectId, moved.x1, moved.y1, moved.z1, moved.x2, moved.y2, moved.z2);
}

static void Refill(GameContext& g, int i)
{
    ObjectRecord& o = g.state.m_objects[i];
    if (o.normal.empty() || !o.frames.empty())
        return;
    if (o.friend_ < 0 && o.targetId > 0) {
        // Enemy at its blocker: one bite per run through its attack frames.
        MeleeHit(g, i);
        ObjectRecord& biter = g.state.m_objects[i];
        if (biter.antibeat > 0 && code::IsLiving(biter.code)) {
            biter.pauseMs = 0;
            PushFramesReversed(biter.frames, biter.beataction);
        }
        return;
    }
    if (o.beattimes <= 0 && o.eatstar > 0) {
        if (o.hungryShown == 0) {
            o.hungryShown = 1;
            PlaySoundEntry(g.sound, sound::kGameGroup, sound::kHungry, false);
        }
        ObjectRecord& hungry = g.state.m_objects[i];
        hungry.frames.push_back({hungry.timeunit, 0, picture::kHungry});
        return;
    }
    if (o.pauseMs > 0) {
        ApplyBeatStyle(g, i, i);
        return;
    }
    PushFramesReversed(o.frames, o.normal);
}

void CreatureStep(GameContext& g, int i)
{
    if (g.state.m_objects[i].antibeat < 0) {
        Death(g, i, i);
        return;
    }
    ObjectRecord& o = g.state.m_objects[i];
    o.stepMs = 0;
    // Only a creature ready to attack and one without weapons ask whether
    // they may attack; the search, which changes nothing, is spared for a
    // creature in its attack or a walker.
    const bool wall = o.weapon.empty() && g.state.m_kindRoles.IsWall(o.code);
    const bool asks = (o.attackState == 0 && !o.weapon.empty()) || wall;
    const bool canAttack = asks && CanAttack(g.state, i);

    if (canAttack && o.attackState == 0 && !o.weapon.empty()) {
        o.attackState = 1;
        o.frames.clear();
        // The draw happens even for an empty beataction list (it then answers -1).
        const int32_t n = static_cast<int32_t>(o.beataction.size());
        const int32_t k = RandInt(g.state, 0, n - 1);
        if (k >= 0 && k < n)
            o.frames.push_back(o.beataction[k]);
        return;
    }
    if (wall) {
        ShowPicture(g, o.objectId, o.code, canAttack ? picture::kWallWorried : picture::kCard);
        return;
    }
    if (o.antibeat > 0 && !o.frames.empty()) {
        FrameStep(g, i);
        return;
    }
    Refill(g, i);
}
