#pragma once
class AudioDevice;

// The sound system as the dialog holds it.
struct MusicManager {
    AudioDevice* device = nullptr;
};
