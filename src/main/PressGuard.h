#pragma once
// A refused placement drops the picked card. The player, meaning to place it
// again, clicks once more; on the two cells beside the cannon that press
// would fire the cannon for money never meant for it. The window holds that
// one press back (and its release), so it never reaches the game, and says
// why. Only the player's own presses pass here: a replay reaches the game as
// it was recorded.

#include "input/PressRefusal.h"

struct GameInput;
struct GameState;

class PressGuard {
public:
    // What the game said of the press just delivered.
    void Delivered(Refusal why);
    // True when the input is to be held back from the game.
    bool Hold(const GameState& state, const GameInput& in);

private:
    bool m_cardDropped = false;
    bool m_holdingRelease = false;
};
