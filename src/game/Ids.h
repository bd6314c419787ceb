#pragma once
// The game's fixed numbers: timer ids, sound keys, picture groups and keys,
// and the ranges of object codes. The rules and the pack checker both read
// them from here, so the checker asks for exactly what the game plays and
// shows.
#include <array>
#include <cstdint>

#include "sound/SoundIds.h"  // the sound keys: the sound table below us needs them too

namespace timer {
inline constexpr int kStartUp = 2;  // set once at start; nothing runs when it is due
inline constexpr int kFinale = 3;   // the won pass's sequence
inline constexpr int kFailure = 4;  // the lost pass's frames
inline constexpr int kOpening = 5;  // the opening pictures
inline constexpr int kVisitor = 6;  // the visitor's walk
inline constexpr int kMain = 7;     // the play tick
}  // namespace timer

// Object codes. A kind's own code is below every fixed code here.
namespace code {
inline constexpr int32_t kShot = 10000;    // a flying weapon object
inline constexpr int32_t kEffect = 20000;  // a strike, an explosion or a death
// "Living": can be bitten, hit, found by id and killed by a strike. The bound
// is 9999, one below the shot code, so a kind of code 9999 is a creature for
// the target, blocker and index tests but never living.
inline constexpr int32_t kLivingEnd = 9999;
constexpr bool IsLiving(int32_t c) { return c < kLivingEnd; }
// Below the shot code: the creature side of the pool index, the attack target
// and blocker tests, and the shot's kill test.
constexpr bool IsBelowShots(int32_t c) { return c < kShot; }
// A creature of code 1 is never hit by a splash.
inline constexpr int32_t kNoSplash = 1;
// Units of code up to this without a weapon are walls: they ask for the
// enemy's attention and show a worried face.
inline constexpr int32_t kWallCodeMax = 200;
// The codes that get the creature step; every other code below the fixed
// ones stands still.
constexpr bool IsSteppedCreature(int32_t c)
{
    switch (c) {
    case 1: case 3: case 8: case 12: case 13: case 16: case 18: case 19: case 20: case 34:
    case 201: case 202: case 204: case 205: case 206:
        return true;
    default:
        return c >= 39 && c <= 47;
    }
}
// The bonus item and the seed mark "present" with this code.
inline constexpr int32_t kPresent = 1;
}  // namespace code

namespace picture {
// Groups; a kind's pictures are under its own code.
inline constexpr int32_t kShotGroup = code::kShot;
inline constexpr int32_t kEffectGroup = code::kEffect;
inline constexpr int32_t kPanelGroup = 50000;
inline constexpr int32_t kBannerGroup = 60000;
inline constexpr int32_t kVisitorGroup = 70000;  // plus the visitor's variant (0 or 1)
inline constexpr int32_t kVisitorVariants = 2;
inline constexpr int32_t kBonusGroup = 71000;

// Panel group keys.
inline constexpr int32_t kSelectionBar = 50001;
inline constexpr int32_t kStartButton = 50002;
inline constexpr int32_t kStartButtonHover = 50003;
inline constexpr int32_t kCollectionPanel = 50004;
inline constexpr int32_t kCardCover = 50005;      // over a card that cools down
inline constexpr int32_t kPriceLabelFirst = 50006;  // one label per digit place
inline constexpr int32_t kPriceLabelLast = 50012;
inline constexpr int32_t kShovel = 50020;        // lying by the bar (only with the shovel on)
inline constexpr int32_t kShovelLifted = 50021;  // picked up
inline constexpr std::array<int32_t, 4> kPanelKeys{kSelectionBar, kStartButton, kStartButtonHover, kCollectionPanel};
// Pass select: the arrows back and on, and the picture the pass number is written into.
inline constexpr int32_t kPassBack = 50030;
inline constexpr int32_t kPassOn = 50031;
inline constexpr int32_t kPassNumber = 50032;
inline constexpr std::array<int32_t, 3> kPassSelectKeys{kPassBack, kPassOn, kPassNumber};
// Endless play: its button under the collection panel.
inline constexpr int32_t kEndlessButton = 50033;
inline constexpr std::array<int32_t, 1> kEndlessKeys{kEndlessButton};
// Banner group keys.
inline constexpr int32_t kBannerWon = 60001;
inline constexpr int32_t kBannerReward = 60002;
inline constexpr std::array<int32_t, 2> kBannerKeys{kBannerWon, kBannerReward};
// Visitor keys: a walk of four pictures, and the one shown when clicked.
inline constexpr int32_t kVisitorWalk1 = 70001;
inline constexpr int32_t kVisitorWalk2 = 70002;
inline constexpr int32_t kVisitorWalk3 = 70003;
inline constexpr int32_t kVisitorWalk4 = 70004;
inline constexpr int32_t kVisitorHit = 70005;
inline constexpr std::array<int32_t, 5> kVisitorKeys{kVisitorWalk1, kVisitorWalk2, kVisitorWalk3, kVisitorWalk4,
                                                    kVisitorHit};
// Bonus item keys: falling, four opening pictures, then the pulse pair.
inline constexpr int32_t kBonusFalling = 1;
inline constexpr int32_t kBonusOpening2 = 2;
inline constexpr int32_t kBonusOpening3 = 3;
inline constexpr int32_t kBonusOpening4 = 4;
inline constexpr int32_t kBonusOpening5 = 5;
inline constexpr int32_t kBonusPulseRest = 6;
inline constexpr int32_t kBonusPulsePay = 7;
inline constexpr std::array<int32_t, 7> kBonusKeys{1, 2, 3, 4, 5, 6, 7};
// Keys in a kind's own group.
inline constexpr int32_t kCard = 0;        // the card in the panels
inline constexpr int32_t kHungry = 51;     // a unit out of attacks that can be fed
inline constexpr int32_t kWallWorried = 81;  // a wall with an enemy near
inline constexpr int32_t kSeedHit1 = 101;  // an enemy hit by the seed
inline constexpr int32_t kSeedHit2 = 102;
}  // namespace picture

static_assert(sound::kGameGroup == code::kEffect, "the game's sounds share the effect code as their group");
