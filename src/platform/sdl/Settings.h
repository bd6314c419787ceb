#pragma once
// The player's own choices that outlive a run: sound on or off, the volume
// (with music and effects each on a slider of their own), fullscreen, the
// window's frame and place, the interface scale, the language (the system's,
// English or Chinese), the play speed, the difficulty. Kept in a small file of `key=value` lines in the XDG config
// folder ($XDG_CONFIG_HOME/tesmar/settings.ini, else ~/.config/tesmar/),
// never in the game's test.ini. A missing or damaged file gives the defaults;
// a line it does not know is ignored.

#include <string>

#include "game/Difficulty.h"
#include "platform/sdl/PlayerTexts.h"

struct Settings {
    bool soundOn = true;
    int volume = 100;  // percent
    int musicVolume = 100;    // percent of `volume`, for the loops that play under the game
    int effectsVolume = 100;  // percent of `volume`, for every sound played once
    bool fullscreen = false;
    // A window with a normal frame that can be moved and resized, instead of
    // the borderless one over the work area; where the player left it.
    bool framed = false;
    struct Frame {
        int x = 0, y = 0, w = 0, h = 0;  // w 0: never placed, the system chooses
        bool operator==(const Frame&) const = default;
    } frame;
    int uiScale = 100;  // percent: the counter, tooltips, menu, hints and almanac grow by it
    PlayerLanguage language = PlayerLanguage::System;
    int speed = 1;  // fast-forward: 1, 2 or 3 times the game's own pace
    Difficulty difficulty = Difficulty::Normal;
    std::string hintsDone;  // the first pass's hints the player has seen through, by name

    bool operator==(const Settings&) const = default;

    static Settings Parse(const std::string& text);
    std::string Text() const;
};

// The interface scale as a factor (1 to 2).
inline double InterfaceScale(const Settings& settings)
{
    return settings.uiScale / 100.0;
}

// The settings file's path; empty when neither XDG_CONFIG_HOME nor HOME is set.
std::string SettingsPath();
// The interface scales the menu offers, in percent, smallest first.
inline constexpr int kUiScales[] = {100, 125, 150, 175, 200};
Settings LoadSettings(const std::string& path);
// Written to a temporary file and renamed over the old one; false with
// `error` set when it could not be written.
bool SaveSettings(const std::string& path, const Settings& settings, std::string& error);
