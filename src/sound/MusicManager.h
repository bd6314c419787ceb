#pragma once
class AudioDevice;

// The sound system as the dialog holds it.
struct MusicManager {
    AudioDevice* device = nullptr;
    // No device at all: the game runs silent, and a file is only reported
    // when it is broken, not because nothing could have played it.
    bool silent = false;
};
