/*
 * Finds the live object with the given id and replaces its hit points with what the caller's
 * function makes of them.
 */
#include "field/Arrivals.h"

#include <cstddef>

#include "game/FieldState.h"
#include "game/PoolScans.h"

void StrengthenArrival(FieldState& field, int32_t objectId, const std::function<int8_t(int8_t)>& strength)
{
    const int j = scan::FindLiveById(field.m_objects, objectId);
    if (j < 0)
        return;
    ObjectRecord& o = field.m_objects[static_cast<size_t>(j)];
    o.antibeat = strength(o.antibeat);
}
