#pragma once
// The searches of the combat rules as plain scans of the whole pool, and the
// test each of them makes of one slot. The pool index answers the same
// searches from a few candidates and checks each with the same tests, so both
// give the same answers; the plain scans answer whenever no index is in force
// and are the reference the index is measured and tested against.

#include <cmath>
#include <cstdint>
#include <vector>

#include "game/Ids.h"
#include "game/ObjectRecord.h"

using Pool = std::vector<ObjectRecord>;

namespace scan {

// The tests of a slot j that the searches make read it through `Record`: the
// pool's own record in the plain scans, a copy of the fields they read in the
// pool index. Either way it is the one test.

template <typename Record>
bool IsLive(const Record& o)
{
    return o.isFree == 0;
}

template <typename Record>
bool InLaneOf(const ObjectRecord& a, const Record& j)
{
    return j.y1 <= a.cy && a.cy <= j.y2;
}

// Whether j is in reach of a by position alone (a's line of fire or circle).
template <typename Record>
bool InReach(const ObjectRecord& a, const Record& j)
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

// Slot j is a creature that att (slot a), with attacks left, may attack now.
template <typename Record>
bool IsAttackTarget(const ObjectRecord& att, int a, const Record& o, int j)
{
    return j != a && IsLive(o) && o.friend_ != att.friend_ && o.code >= 1 && code::IsBelowShots(o.code) && InReach(att, o);
}

inline bool IsAttackTarget(const Pool& pool, int a, int j)
{
    return IsAttackTarget(pool[a], a, pool[j], j);
}

// Slot o is a shot or strike of the creature whose picture object is ownerId.
template <typename Record>
bool IsLiveWeaponOf(const Record& o, int32_t ownerId)
{
    return IsLive(o) && (o.code == code::kShot || o.code == code::kEffect) && o.ownerId == ownerId;
}

inline bool IsBlocker(const Pool& pool, int a, int j)
{
    const ObjectRecord& att = pool[a];
    const ObjectRecord& o = pool[j];
    return j != a && IsLive(o) && o.friend_ != att.friend_ && code::IsBelowShots(o.code) && o.antibeat > 0 && InLaneOf(att, o) &&
           std::fabs(att.cx - o.cx) <= 0.8;
}

// Any object of another side counts as a hit, shots and effects included.
template <typename Record>
bool IsHitTarget(const ObjectRecord& w, int i, const Record& o, int j)
{
    return j != i && IsLive(o) && o.friend_ != w.friend_ && o.y1 <= w.cy && w.cy <= o.y2 &&
           std::fabs(w.cx - o.cx) <= 0.5;
}

inline bool IsHitTarget(const Pool& pool, int i, int j)
{
    return IsHitTarget(pool[i], i, pool[j], j);
}

// Code 1 is never hurt by an explosion.
template <typename Record>
bool IsSplashVictim(const Record& o, float x1, float y1, float x2, float y2, int32_t side)
{
    return IsLive(o) && o.friend_ != side && o.code > code::kNoSplash && code::IsLiving(o.code) && o.x2 >= x1 && o.x1 <= x2 && o.y2 >= y1 &&
           o.y1 <= y2;
}

// A creature of another side in strike s's lane (slot a) with its centre
// between the strike's sides.
template <typename Record>
bool IsStruck(const ObjectRecord& s, int a, const Record& o, int j)
{
    return j != a && IsLive(o) && o.friend_ != s.friend_ && code::IsLiving(o.code) && InLaneOf(s, o) && s.x1 <= o.cx &&
           o.cx <= s.x2;
}

inline bool IsStruck(const Pool& pool, int a, int j)
{
    return IsStruck(pool[a], a, pool[j], j);
}

template <typename Record>
bool HasId(const Record& o, int32_t id)
{
    return IsLive(o) && o.objectId == id;
}

template <typename Record>
bool IsCreatureWithId(const Record& o, int32_t id)
{
    return HasId(o, id) && code::IsLiving(o.code);
}

// --- The plain scans: every slot in pool order. ---

// True when some creature of another side is in reach of a (attacks left
// required); which one does not matter.
bool AnyInReach(const Pool& pool, int a);
bool HasLiveWeapon(const Pool& pool, int32_t ownerId);
int FindBlocker(const Pool& pool, int a);
int FindHitTarget(const Pool& pool, int i);
void CollectSplashVictims(const Pool& pool, float x1, float y1, float x2, float y2, int32_t side,
                          std::vector<int>& out);
void CollectStruck(const Pool& pool, int a, std::vector<int>& out);
int FindLiveById(const Pool& pool, int32_t id);
int FindCreatureById(const Pool& pool, int32_t id);
int FirstFreeSlot(const Pool& pool);

}  // namespace scan
