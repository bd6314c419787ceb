/*
 * Maps the difficulty to and from its name and adjusts hit points and spawns by it; the functions
 * work from their arguments alone and keep no state.
 */
#include "game/Difficulty.h"

#include <strings.h>

#include <algorithm>

const char* DifficultyName(Difficulty d)
{
    switch (d) {
    case Difficulty::Easy: return "easy";
    case Difficulty::Hard: return "hard";
    default: return "normal";
    }
}

bool ReadDifficulty(const std::string& text, Difficulty& d)
{
    // Compares with DifficultyName itself, so both directions share one spelling; d is left
    // untouched when nothing matches.
    for (Difficulty c : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
        if (strcasecmp(text.c_str(), DifficultyName(c)) == 0) {
            d = c;
            return true;
        }
    return false;
}

Difficulty NextDifficulty(Difficulty d)
{
    return d == Difficulty::Easy ? Difficulty::Normal : d == Difficulty::Normal ? Difficulty::Hard : Difficulty::Easy;
}

int8_t ScaledHitPoints(Difficulty d, int8_t hp)
{
    if (d == Difficulty::Normal || hp <= 0)
        return hp;
    // Whole-number arithmetic, rounded to the nearest, so every machine
    // agrees; never below 1, so an enemy that lived still lives.
    const int scaled = d == Difficulty::Easy ? (hp * 3 + 2) / 4 : (hp * 3 + 1) / 2;
    // 5 becomes 4 on Easy and 8 on Hard; 100 on Hard gives 150, cut to 127 to fit int8_t.
    return static_cast<int8_t>(std::clamp(scaled, 1, 127));
}

bool SpawnLeftOut(Difficulty d, size_t left)
{
    // Of 9 entries, those taken at left 8 and 4 stay away.
    return d == Difficulty::Easy && left > 1 && left % 4 == 0;
}

bool SpawnDoubled(Difficulty d, size_t left)
{
    return d == Difficulty::Hard && left > 1 && left % 2 == 0;
}
