#include "field/Weapons.h"

#include <algorithm>

#include "field/ObjectPool.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "sound/SoundTable.h"

namespace {

// Shots of one direction start one unit apart; a shot that starts a thousand
// units out leaves the field at its first step, so a larger count in the data
// would only fill memory.
constexpr int32_t kMaxShotsPerDirection = 1000;

void DirectionOf(int32_t code, int& dx, int& dy)
{
    static constexpr int table[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    if (code >= 1 && code <= 8) {
        dx = table[code - 1][0];
        dy = table[code - 1][1];
    }
    // Any other code keeps the previous direction.
}

void PlaceRect(ObjectRecord& o, float x1, float y1, float z1, float x2, float y2, float z2)
{
    o.x1 = x1, o.y1 = y1, o.z1 = z1, o.x2 = x2, o.y2 = y2, o.z2 = z2;
    o.cx = (x1 + x2) / 2;
    o.cy = (y1 + y2) / 2;
    o.cz = (z1 + z2) / 2;
}

// A fresh record in a slot, keeping the storage of its lists so that a reused
// slot does not allocate again.
void ResetKeepingStorage(ObjectRecord& o)
{
    PairList keep[8];
    for (int n = 1; n <= 8; ++n)
        keep[n - 1] = std::move(*o.ListByNumber(n));
    o = ObjectRecord{};
    for (int n = 1; n <= 8; ++n) {
        PairList& list = *o.ListByNumber(n);
        list = std::move(keep[n - 1]);
        list.clear();
    }
}

// Puts `fill` into the first free slot (keeping its picture object) or
// appends it with a new, empty picture object. `fill` must read everything it
// needs from the firing creature before the pool can grow, so it runs on the
// record before it is placed. Returns the pool index.
template <typename Fill>
int PlaceInPool(GameContext& g, Fill&& fill)
{
    const int slot = FirstFreeSlot(g.state);
    if (slot >= 0) {
        ObjectRecord& o = g.state.m_objects[slot];
        const int32_t keepId = o.objectId;
        ResetKeepingStorage(o);
        fill(o);
        o.objectId = keepId;
        TouchSlot(g.state, slot);
        return slot;
    }
    ObjectRecord o;
    fill(o);
    o.objectId = g.draw.AddImageObject(o.x1, o.y1, o.z1, o.x2, o.y2, o.z2, 0);
    g.state.m_objects.push_back(std::move(o));
    const int appended = static_cast<int>(g.state.m_objects.size()) - 1;
    TouchSlot(g.state, appended);
    return appended;
}

// After each shot or strike the firing creature shows the picture of the
// first entry of its frame list.
void ShowAttackPicture(GameContext& g, int i)
{
    const ObjectRecord& c = g.state.m_objects[i];
    if (!c.frames.empty())
        ShowPicture(g, c.objectId, c.code, c.frames.front().key);
}

}  // namespace

int32_t CreateWeaponObject(GameContext& g, float x1, float y1, float z1, float x2, float y2, float z2, float dx,
                           float dy, float dz, const ObjectRecord& creature)
{
    const int index = PlaceInPool(g, [&](ObjectRecord& w) {
        w.code = code::kShot;
        w.movetype = creature.movetype;
        w.friend_ = creature.friend_;
        w.beat = creature.beat;
        w.weaponspeed = creature.weaponspeed;
        w.bombtimeunit = creature.bombtimeunit;
        w.beatslow = creature.beatslow;
        w.timeunit = creature.weapontimeunit;
        w.ownerId = creature.objectId;
        w.normal.assign(creature.weapon.begin(), creature.weapon.end());
        w.bomb.assign(creature.bomb.begin(), creature.bomb.end());
        w.beatstyle.assign(creature.beatstyle.begin(), creature.beatstyle.end());
        w.vector[0] = dx, w.vector[1] = dy, w.vector[2] = dz;
        PlaceRect(w, x1, y1, z1, x2, y2, z2);
    });
    return g.state.m_objects[index].objectId;
}

int CreateStrikeObject(GameContext& g, float x1, float y1, float z1, float x2, float y2, float z2,
                       const ObjectRecord& creature)
{
    return PlaceInPool(g, [&](ObjectRecord& s) {
        s.code = code::kEffect;
        s.timeunit = creature.weapontimeunit;
        s.friend_ = creature.friend_;
        s.beat = creature.beat;
        s.beatslow = creature.beatslow;
        s.ownerId = creature.objectId;
        s.frames.assign(creature.weapon.begin(), creature.weapon.end());
        s.beatstyle.assign(creature.beatstyle.begin(), creature.beatstyle.end());
        s.targetId = 99;
        PlaceRect(s, x1, y1, z1, x2, y2, z2);
    });
}

// Every creation below may grow the pool, so the creature is taken again by
// index after each one.
static void FireShots(GameContext& g, int i)
{
    const ObjectRecord& c0 = g.state.m_objects[i];
    const float bx1 = c0.x2 - 1, by1 = c0.y1, bx2 = c0.x2, by2 = c0.y1 + 1, z = c0.weaponzvalue;
    // Full-size shots only for the two weapon pictures drawn to fill a cell.
    const bool shrinkFirst = c0.weapon.empty() || (c0.weapon.front().key != 10030 && c0.weapon.front().key != 10031);

    auto shoot = [&](int j, float x1, float y1, float x2, float y2, float dx, float dy, float dz) {
        if (j == 0 && shrinkFirst) {
            x1 = static_cast<float>(x1 + 0.2), y1 = static_cast<float>(y1 + 0.2);
            x2 = static_cast<float>(x2 - 0.2), y2 = static_cast<float>(y2 - 0.2);
        }
        CreateWeaponObject(g, x1, y1, z, x2, y2, z, dx, dy, dz, g.state.m_objects[i]);
        ShowAttackPicture(g, i);
    };

    if (c0.weapondirnum.empty()) {
        const float vx = c0.vector[0], vy = c0.vector[1], vz = c0.vector[2];
        g.state.m_objects[i].liveWeapons = 1;
        shoot(0, bx1, by1, bx2, by2, vx, vy, vz);
        return;
    }
    int dx = 1, dy = 0;
    bool shot = false;
    for (size_t e = 0; e < g.state.m_objects[i].weapondirnum.size(); ++e) {
        const PairEntry entry = g.state.m_objects[i].weapondirnum[e];
        DirectionOf(entry.value, dx, dy);
        const int32_t shots = std::min(entry.extra, kMaxShotsPerDirection);
        for (int32_t j = 0; j < shots; ++j) {
            g.state.m_objects[i].liveWeapons += 1;
            shot = true;
            shoot(j, bx1 + j * dx, by1 + j * dy, bx2 + j * dx, by2 + j * dy, static_cast<float>(dx),
                  static_cast<float>(dy), 0.0f);
        }
    }
    // Only the end of a shot releases the unit; with every count 0 there is
    // none to end, and the unit would stay in its attack for good.
    if (!shot) {
        ObjectRecord& c = g.state.m_objects[i];
        if (c.liveWeapons <= 0) {
            c.ownerId = 0;
            c.attackState = 0;
        }
    }
}

static void FireStrike(GameContext& g, int i)
{
    const ObjectRecord& c = g.state.m_objects[i];
    const float x1 = static_cast<float>(c.x2 - 0.5);
    const float x2 = x1 + c.attackbnd;
    const float y1 = c.y1, y2 = c.y1 + 1, z = c.weaponzvalue;
    g.state.m_objects[i].liveWeapons = 1;
    const int s = CreateStrikeObject(g, x1, y1, z, x2, y2, z, g.state.m_objects[i]);
    // A reused picture object is moved to where the strike is.
    const ObjectRecord& strike = g.state.m_objects[s];
    g.draw.SetObjectRect(strike.objectId, strike.x1, strike.y1, strike.z1, strike.x2, strike.y2, strike.z2);
    ShowAttackPicture(g, i);
}

void Fire(GameContext& g, int i)
{
    g.state.m_objects[i].attackState = 2;
    if (g.state.m_objects[i].weaponspeed > 0)
        FireShots(g, i);
    else
        FireStrike(g, i);
    ObjectRecord& c = g.state.m_objects[i];
    if (c.beatsound1 != 0)
        PlaySoundEntry(g.sound, c.code, c.beatsound1, false);
    g.state.m_objects[i].beattimes -= 1;
}
