#pragma once
// The part of the state that field/ writes: the object pool and its index,
// and the pieces on the field that are not objects of the pool (the cannon,
// its seed and aim line, the shovel).

#include <cstdint>
#include <vector>

#include "game/CannonState.h"
#include "game/ObjectRecord.h"
#include "game/PoolIndex.h"
#include "game/Shovel.h"

struct FieldState {
    int32_t m_nAimLineObj = 0;
    CannonState m_cannon;
    SeedState m_seed;
    std::vector<ObjectRecord> m_objects;
    PoolIndex m_poolIndex;             // answers the combat searches during a pass over the pool
    ShovelState m_shovel;              // off unless the pack's setting section turns it on
};
