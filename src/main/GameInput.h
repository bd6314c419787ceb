#pragma once
// One input on its way to the game's dialog, in scene units: what the player
// did in the window, what a recording writes and what a replay plays back.

#include <cstdint>
#include <optional>
#include <string>

struct GameInput {
    enum class Kind { Move, Press, Release, Key, Wheel };
    Kind kind = Kind::Move;
    double x = 0, y = 0;  // move, press, release: the scene position
    int16_t button = 1;   // press, release: 1 left, 2 right, 4 any other
    int key = 0;          // key: the virtual-key code
    bool ctrl = false;
    // What the window's events also carry; the game's rules never read them.
    int16_t held = 0, shift = 0;
    int32_t pointX = 0, pointY = 0;
};

// A script's key name (enter, escape, delete or a letter) as a virtual-key
// code, and back; nullopt and empty for what the script cannot name.
std::optional<int> KeyCodeOfName(const std::string& name);
std::string KeyNameOfCode(int code);
