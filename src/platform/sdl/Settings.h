#pragma once
// The player's own choices that outlive a run: sound on or off, the volume,
// fullscreen, the language (the system's, English or Chinese), the play speed, the difficulty. Kept in a small file of `key=value` lines in the XDG config
// folder ($XDG_CONFIG_HOME/tesmar/settings.ini, else ~/.config/tesmar/),
// never in the game's test.ini. A missing or damaged file gives the defaults;
// a line it does not know is ignored.

#include <string>

#include "game/Difficulty.h"
#include "platform/sdl/PlayerTexts.h"

struct Settings {
    bool soundOn = true;
    int volume = 100;  // percent
    bool fullscreen = false;
    PlayerLanguage language = PlayerLanguage::System;
    int speed = 1;  // fast-forward: 1, 2 or 3 times the game's own pace
    Difficulty difficulty = Difficulty::Normal;
    std::string hintsDone;  // the first pass's hints the player has seen through, by name

    bool operator==(const Settings&) const = default;

    static Settings Parse(const std::string& text);
    std::string Text() const;
};

// The settings file's path; empty when neither XDG_CONFIG_HOME nor HOME is set.
std::string SettingsPath();
Settings LoadSettings(const std::string& path);
// Written to a temporary file and renamed over the old one; false with
// `error` set when it could not be written.
bool SaveSettings(const std::string& path, const Settings& settings, std::string& error);
