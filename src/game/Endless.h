#pragma once
// Endless play: once the campaign has been won, a button under the collection
// panel sends wave after wave built from the pack's enemies, each stronger
// than the last, until one gets through. A pack switches it on with
// `endless=1` in its setting section.

#include <cstdint>

#include "game/ButtonBox.h"

struct EndlessState {
    bool enabled = false;   // the pack's `endless` key; off, nothing of it exists
    bool unlocked = false;  // the campaign was won once: the progress has `endlessbest`
    int32_t best = 0;       // the most waves cleared in one run (progress key `endlessbest`)
    bool running = false;   // waves are being played
    int32_t wave = 0;       // the wave being played, from 1
    bool shown = false;     // the button is up
    ButtonBox button{4.4f, 0.045f, 1.4f, 0.45f};
    int32_t buttonObject = 0;  // made when first shown
};
