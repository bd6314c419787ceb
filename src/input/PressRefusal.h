#pragma once
// Why the game refused a press: a card too dear or still cooling down, or a
// picked card dropped on a taken cell or outside the six columns. The mouse
// rules say so as they refuse; the window shows it to the player.

#include <cstdint>

#include "sound/SoundIds.h"

enum class Refusal { None, Money, CoolDown, TakenCell, OutsideColumns };

struct PressRefusal {
    Refusal why = Refusal::None;
    float x = 0, y = 0, w = 0, h = 0;  // the card or the cell; (x, y) its lower-left corner
};

// The pack's refusal sounds: the game group, one key a reason (0 for none).
inline constexpr int32_t kRefusalSoundGroup = sound::kGameGroup;
constexpr int32_t RefusalSoundKey(Refusal why)
{
    switch (why) {
    case Refusal::Money: return sound::kRefusedMoney;
    case Refusal::CoolDown: return sound::kRefusedCoolDown;
    case Refusal::TakenCell: return sound::kRefusedTakenCell;
    case Refusal::OutsideColumns: return sound::kRefusedOutsideColumns;
    case Refusal::None: break;
    }
    return 0;
}
