#pragma once
// The enemies the spawn schedule brings onto the field.

#include <cstdint>
#include <functional>

struct FieldState;

// The enemy just made as `objectId`, when it still lives, takes the hit points
// `strength` makes of its kind's: the caller knows the difficulty and the wave.
void StrengthenArrival(FieldState& field, int32_t objectId, const std::function<int8_t(int8_t)>& strength);
