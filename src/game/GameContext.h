#pragma once
// What every routine of the game works with: the state, the drawing control,
// the sound table and the platform services, plus the few calls a routine
// must make upward in the middle of a step.

#include <functional>
#include <string>

#include "draw/CTesmarctrl1.h"
#include "game/GameState.h"
#include "platform/Platform.h"
#include "sound/SoundTable.h"

struct GameContext;

// Calls handed down by the dialog, so a lower layer can start something of a
// higher one at the exact point of a step where it happens.
struct GameHooks {
    // A creature crossed the loss line (its index in m_objects): the loss starts at once.
    std::function<void(GameContext&, int)> passLost;
};

struct GameContext {
    GameState& state;
    CTesmarctrl1& draw;
    SoundTable& sound;
    const Platform& platform;
    GameHooks hooks;

    // Platform calls, traced.
    void SetTimer(int id, int ms) const;
    void KillTimer(int id) const;
    void MessageBox(const std::string& text) const;
    // A game path (".\gameresource\...", "DOCS\Tesmar3DSet\test.ini") as
    // this machine spells it, for the words a player or modder reads.
    std::string ShownPath(const std::string& gamePath) const;
};
