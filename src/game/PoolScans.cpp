/*
 * Each search walks the pool from slot 0 upwards and applies one slot test from the header. The
 * Find functions stop at the first match and return its index, or -1 when nothing matches, while
 * the Collect functions run to the end and list matches in ascending order. Nothing is kept
 * between calls.
 */
#include "game/PoolScans.h"

namespace scan {

static int Size(const Pool& pool)
{
    return static_cast<int>(pool.size());
}

bool AnyInReach(const Pool& pool, int a)
{
    // IsAttackTarget does not look at beattimes, so the attacks-left rule rests on this check.
    if (pool[a].beattimes <= 0)
        return false;
    for (int j = 0; j < Size(pool); ++j)
        if (IsAttackTarget(pool, a, j))
            return true;
    return false;
}

bool HasLiveWeapon(const Pool& pool, int32_t ownerId)
{
    for (const ObjectRecord& o : pool)
        if (IsLiveWeaponOf(o, ownerId))
            return true;
    return false;
}

int FindBlocker(const Pool& pool, int a)
{
    for (int j = 0; j < Size(pool); ++j)
        if (IsBlocker(pool, a, j))
            return j;
    return -1;
}

int FindHitTarget(const Pool& pool, int i)
{
    for (int j = 0; j < Size(pool); ++j)
        if (IsHitTarget(pool, i, j))
            return j;
    return -1;
}

void CollectSplashVictims(const Pool& pool, float x1, float y1, float x2, float y2, int32_t side,
                          std::vector<int>& out)
{
    // A reused vector would otherwise keep earlier victims; no match leaves it empty.
    out.clear();
    for (int j = 0; j < Size(pool); ++j)
        if (IsSplashVictim(pool[j], x1, y1, x2, y2, side))
            out.push_back(j);
}

void CollectStruck(const Pool& pool, int a, std::vector<int>& out)
{
    out.clear();
    for (int j = 0; j < Size(pool); ++j)
        if (IsStruck(pool, a, j))
            out.push_back(j);
}

int FindLiveById(const Pool& pool, int32_t id)
{
    for (int j = 0; j < Size(pool); ++j)
        if (HasId(pool[j], id))
            return j;
    return -1;
}

int FindCreatureById(const Pool& pool, int32_t id)
{
    for (int j = 0; j < Size(pool); ++j)
        if (IsCreatureWithId(pool[j], id))
            return j;
    return -1;
}

int FirstFreeSlot(const Pool& pool)
{
    // Tests for exactly 1, whereas IsLive tests for 0, so any other value is neither free nor
    // live.
    for (int j = 0; j < Size(pool); ++j)
        if (pool[j].isFree == 1)
            return j;
    return -1;
}

}  // namespace scan
