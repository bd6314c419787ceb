/*
 * Scales one generator draw onto the range, capping at hi.
 */
#include "game/Random.h"

#include "game/GameState.h"

int32_t RandInt(GameState& state, int32_t lo, int32_t hi)
{
    const uint32_t u = static_cast<uint32_t>(state.m_rng());
    // For 1 to 6, u = 2147483648 gives 4.0.
    const double v = lo + (u / 4294967296.0) * (static_cast<double>(hi) - lo + 1);
    if (v < hi)
        return static_cast<int32_t>(v);
    return hi;
}
