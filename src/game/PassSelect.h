#pragma once
// Choosing the pass to play: once a pass is won, two arrows under the
// collection panel's cards step through every pass up to the highest reached.
// A pack switches it on with `passselect=1` in its setting section.

#include <cstdint>

#include "game/ButtonBox.h"

struct PassSelectState {
    bool enabled = false;  // the pack's `passselect` key; off, nothing of it exists
    int32_t maxPass = 0;   // the highest pass reached (progress key `maxpass`)
    bool shown = false;    // the arrows and the pass number are up
    ButtonBox left{0.1f, 0.045f, 0.4f, 0.45f};
    ButtonBox label{0.5f, 0.045f, 0.8f, 0.45f};
    ButtonBox right{1.3f, 0.045f, 0.4f, 0.45f};
    int32_t leftObject = 0, labelObject = 0, rightObject = 0;  // made when first shown
    int32_t labelImage = 0;  // a picture of its own that the pass number is written into
};
