#pragma once
// How hard the enemies come: the player's choice, kept with the player's
// settings, not the pack. Normal plays the pack's numbers as they stand.
// Easy: hit points x3/4 and every fourth enemy of a pass stays away.
// Hard: hit points x3/2 (at most 127) and every second enemy brings a
// companion half a cell behind it in its row.

#include <cstddef>
#include <cstdint>
#include <string>

enum class Difficulty : int32_t { Easy = 0, Normal = 1, Hard = 2 };

// "easy", "normal", "hard"
const char* DifficultyName(Difficulty d);
// Reads one of the three names (any case); false for anything else.
bool ReadDifficulty(const std::string& text, Difficulty& d);
// The next one round: Easy, Normal, Hard, Easy...
Difficulty NextDifficulty(Difficulty d);

// An enemy's hit points on arrival. Hit points of 0 or less stay as they are:
// such a kind is the pack's own trick, not a number to scale.
int8_t ScaledHitPoints(Difficulty d, int8_t hp);
// Whether the spawn entry taken while `left` entries (it included) remain is
// left out (Easy) or doubled (Hard). The pass's last entry always comes, alone.
bool SpawnLeftOut(Difficulty d, size_t left);
bool SpawnDoubled(Difficulty d, size_t left);
