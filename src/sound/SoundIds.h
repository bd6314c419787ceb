#pragma once
// The sound groups and keys the game plays by number. Part of the game's
// named ids (game/Ids.h includes it); it lives here because the sound table
// itself stops sounds of the game group.
#include <array>
#include <cstdint>

namespace sound {
inline constexpr int32_t kGameGroup = 20000;  // the game's shared sounds, the effect code
inline constexpr int32_t kCardGroup = 30000;  // one per kind, keyed by its code
// Keys of the game group.
inline constexpr int32_t kHit = 1;            // a death, the seed hitting
inline constexpr int32_t kRefill = 2;         // a hungry unit fed
inline constexpr int32_t kHungry = 3;         // a unit is hungry
inline constexpr int32_t kOpeningMusic1 = 4;  // loops
inline constexpr int32_t kOpeningMusic2 = 5;
inline constexpr int32_t kPlayMusic = 6;
inline constexpr int32_t kPassWonMusic = 7;
inline constexpr int32_t kPassLostMusic = 8;
inline constexpr int32_t kFinaleMusic2 = 9;
inline constexpr int32_t kFinaleMusic1 = 10;
inline constexpr int32_t kPanelMusic = 11;  // loading and the collection panel
inline constexpr int32_t kVisitorArrives = 12;  // short effects again
inline constexpr int32_t kPress = 13;
inline constexpr int32_t kWingBeat = 14;
inline constexpr int32_t kVisitorHit = 15;
inline constexpr int32_t kCoins = 16;
inline constexpr int32_t kBonusOpens = 17;
inline constexpr int32_t kSeedLaunched = 18;
inline constexpr int32_t kFirstGameKey = kHit;
inline constexpr int32_t kLastGameKey = kSeedLaunched;
// The window's sounds for a refused press, one per reason.
inline constexpr int32_t kRefusedMoney = 31;
inline constexpr int32_t kRefusedCoolDown = 32;
inline constexpr int32_t kRefusedTakenCell = 33;
inline constexpr int32_t kRefusedOutsideColumns = 34;
inline constexpr std::array<int32_t, 4> kRefusalKeys{kRefusedMoney, kRefusedCoolDown, kRefusedTakenCell,
                                                    kRefusedOutsideColumns};
inline constexpr int32_t kShovelDig = 35;  // a unit dug off the field (only with the shovel on)
}  // namespace sound
