#pragma once
// The game's RandInt written out independently of the game's code, over a
// generator the test owns: the oracle every test of the random draws uses.

#include <cstdint>
#include <random>

namespace fixture {

inline int32_t ReferenceRandInt(std::mt19937& g, int32_t lo, int32_t hi)
{
    const double u = static_cast<double>(static_cast<uint32_t>(g()));
    const double v = lo + (u / 4294967296.0) * (static_cast<double>(hi) - lo + 1);
    return v < hi ? static_cast<int32_t>(v) : hi;
}

}  // namespace fixture
