#include "field/Combat.h"

#include <cmath>

#include "field/ObjectPool.h"
#include "game/GameContext.h"
#include "game/ImageTable.h"
#include "sound/SoundTable.h"

static bool InLaneOf(const ObjectRecord& a, const ObjectRecord& j)
{
    return j.y1 <= a.cy && a.cy <= j.y2;
}

static bool InReach(const ObjectRecord& a, const ObjectRecord& j)
{
    const size_t directions = a.weapondirnum.size();
    if (directions <= 3)
        return InLaneOf(a, j) && std::fabs(a.cx - j.x1) <= a.attackbnd;
    if (directions >= 6) {
        // Distance from a's centre to j's lower-left corner; the bound is strict.
        const double dx = a.cx - j.x1;
        const double dy = a.cy - j.y1;
        return a.attackbnd > std::sqrt(dx * dx + dy * dy);
    }
    return false;  // four or five directions never reach anything
}

bool CanAttack(const GameState& state, int a)
{
    const auto& pool = state.m_objects;
    const ObjectRecord& att = pool[a];
    if (att.beattimes <= 0)
        return false;
    bool found = false;
    for (size_t j = 0; j < pool.size() && !found; ++j) {
        const ObjectRecord& o = pool[j];
        if (static_cast<int>(j) != a && o.isFree == 0 && o.friend_ != att.friend_ && o.code >= 1 && o.code < 10000)
            found = InReach(att, o);
    }
    if (!found)
        return false;
    // One attack at a time: no shot or strike of its own may still be in play.
    for (const ObjectRecord& o : pool)
        if (o.isFree == 0 && (o.code == 10000 || o.code == 20000) && o.ownerId == att.objectId)
            return false;
    return true;
}

int FindBlocker(const GameState& state, int a)
{
    const auto& pool = state.m_objects;
    const ObjectRecord& att = pool[a];
    for (size_t j = 0; j < pool.size(); ++j) {
        const ObjectRecord& o = pool[j];
        if (static_cast<int>(j) != a && o.isFree == 0 && o.friend_ != att.friend_ && o.code < 10000 &&
            o.antibeat > 0 && InLaneOf(att, o) && std::fabs(att.cx - o.cx) <= 0.8)
            return static_cast<int>(j);
    }
    return -1;
}

int HitObjectById(GameContext& g, int32_t id, int8_t damage)
{
    auto& pool = g.state.m_objects;
    for (size_t j = 0; j < pool.size(); ++j) {
        ObjectRecord& o = pool[j];
        if (o.isFree == 0 && o.objectId == id) {
            o.antibeat = static_cast<int8_t>(o.antibeat - damage);
            return static_cast<int>(j);
        }
    }
    return -1;
}

void MeleeHit(GameContext& g, int a)
{
    const ObjectRecord& biter = g.state.m_objects[a];
    const int t = HitObjectById(g, biter.targetId, biter.beat);
    if (t >= 0 && g.state.m_objects[t].antibeat <= 0 && g.state.m_objects[t].code < 9999)
        Death(g, t, a);
}

void StrikeArea(GameContext& g, int a, int8_t damage)
{
    auto& pool = g.state.m_objects;
    for (size_t j = 0; j < pool.size(); ++j) {
        if (static_cast<int>(j) == a)
            continue;
        const ObjectRecord& s = pool[a];
        ObjectRecord& o = pool[j];
        if (o.isFree != 0 || o.friend_ == s.friend_ || o.code >= 9999 || !InLaneOf(s, o) || !(s.x1 <= o.cx && o.cx <= s.x2))
            continue;
        // A strike never kills by itself: the victim dies at its own next step
        // if it is then below 0.
        o.antibeat = static_cast<int8_t>(o.antibeat - damage);
        if (s.beatslow > 0 && o.pauseMs == 0)
            o.pauseMs = s.beatslow;
        ApplyBeatStyle(g, a, static_cast<int>(j));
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
            PlaySoundEntry(g.sound, 20000, 1, false);
    }
    ObjectRecord& v = g.state.m_objects[victim];
    v.code = 20000;
    v.stepMs = 0;
    v.attackState = 0;
    v.targetId = 0;
    if (killer >= 0 && killer < static_cast<int>(g.state.m_objects.size()))
        v.timeunit = g.state.m_objects[killer].bombtimeunit;
    v.frames.clear();
    v.beataction.clear();
    v.normal.clear();
    // Death frames play from the last entry of `destroy` to the first.
    v.frames = v.destroy;
}
