#pragma once
// The bonus item: at most one at a time, placed by a gate of the main tick.
// Not an object of the pool nor of the saves.

#include <cstdint>

// What the item is doing. The pulses count on from kFirstPulse to kLastPulse,
// the pay picture on the even ones.
namespace bonus {
inline constexpr int32_t kFalling = 0;
inline constexpr int32_t kCaught = 1;  // clicked: four opening pictures follow, one a tick
inline constexpr int32_t kOpened = 5;  // stands up after ten ticks
inline constexpr int32_t kFirstPulse = 6;
inline constexpr int32_t kLastPulse = 10;
inline constexpr int32_t kDone = 11;
}  // namespace bonus

struct BonusItemState {
    bool present = false;
    int32_t objectId = 0;
    int32_t fallingImage = 0;
    bool shown = false;           // its falling picture is on the object
    int32_t phase = bonus::kFalling;
    int32_t phaseTicks = 0;       // ticks into the current opening or pulse step
    float turned = 0;             // radians it has spun while falling
    float cx = 0, cy = 0, cz = 0;

    bool operator==(const BonusItemState&) const = default;
};
