#pragma once
// `tesmar --replay FILE`: a headless script played back in the window. Each
// command runs when the window's game clock reaches the time the script's
// waits put it at, and the clock is held there until it has run, so ticks
// and inputs interleave exactly as in the headless runner. The player's own
// clicks and keys do not reach the game until the script is done; the
// window's keys (pause, menu, screenshot) work throughout.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "main/GameInput.h"
#include "main/HeadlessScript.h"

class WindowReplay {
public:
    explicit WindowReplay(std::vector<ScriptCommand> commands) : m_commands(std::move(commands)) {}

    // How far the game clock may run before the next command; nullopt when
    // the script is done.
    std::optional<int64_t> Limit() const;
    bool Done() const { return m_next >= m_commands.size(); }

    struct Actions {
        std::function<void(const GameInput&)> input;
        std::function<void()> state;  // print the state
        std::function<void()> close;
    };
    // Runs every command due at the game time `now`.
    void RunDue(int64_t now, const Actions& actions);

private:
    std::vector<ScriptCommand> m_commands;
    size_t m_next = 0;
    int64_t m_at = 0;  // the game time the script's waits have reached
};
