#pragma once
#include <cstdint>

// One loaded sound of the sound table, addressed by (group, key).
struct SoundEntry {
    int32_t group = 0;
    int32_t key = 0;
    int32_t sound = -1;  // handle of the audio device; -1 = no sound loaded
};
