#pragma once
// The almanac's pages: every unit kind and every enemy kind of the pack, in
// the order a player meets them, each marked met or not. Units are met once
// owned; enemies once one walked onto the field in a pass the player played
// (kept apart from the rules, which never read it).

#include <cstdint>
#include <vector>

#include "game/KindFigures.h"

struct GameState;

struct AlmanacEntry {
    int32_t code = 0;
    bool enemy = false;
    bool met = false;
    KindFigures figures;
};

// Units first (the owned ones in the order they came, then the rest by
// code), then enemies (by the pass that first sends them). An enemy is a kind
// some pass sends in; every other living kind is a unit.
std::vector<AlmanacEntry> AlmanacEntries(const GameState& state, const std::vector<int32_t>& seenEnemies);

// Adds the code of every enemy now on the field that `seen` does not hold
// yet; true when one was added.
bool NoteSeenEnemies(const GameState& state, std::vector<int32_t>& seen);
