#pragma once
// The part of the state that data/ fills from the pack and nothing changes
// afterwards: kinds, pictures, passes, sounds; and the one random source,
// which only RandInt (game/Random) advances.

#include <random>
#include <vector>

#include "game/KindRoles.h"
#include "game/ObjectRecord.h"
#include "sound/SoundEntry.h"

struct TablesState {
    std::mt19937 m_rng{5489u};       // the one random source of every decision
    std::vector<SoundEntry> m_sounds;
    std::vector<ObjectRecord> m_kinds;
    std::vector<ImageEntry> m_images;
    std::vector<PassRecord> m_passes;
    KindRoles m_kindRoles;             // kinds that state their creature or wall role in test.ini
};
