#pragma once
// What the player's keys and clicks do around the game: pause, the Esc menu,
// the help page and the hotkeys. Plain logic, no SDL: the window turns its
// events into keys, menu clicks and focus changes, and carries out the
// commands this returns. While anything but play is showing, the game is
// paused and no click reaches it.

#include <array>
#include <string>

#include "game/Difficulty.h"
#include "platform/sdl/PlayerTexts.h"

enum class PlayerKey { P, Space, Escape, Up, Down, Left, Right, Enter, F1, F11, AltEnter, F12, M, F, Other };

enum class PlayerCommand {
    None,
    Pause,             // the game clock, timers and sound stop
    Resume,            // ...and go on again
    ToggleSound,
    ToggleFullscreen,
    NextLanguage,      // system default, English, Chinese, round again
    NextDifficulty,    // easy, normal, hard, round again
    Screenshot,
    CycleSpeed,        // fast-forward: 1x, 2x, 3x and back to 1x
    MusicSofter,       // the settings page's sliders and choices, a step at a time
    MusicLouder,
    EffectsSofter,
    EffectsLouder,
    SmallerInterface,  // the interface scale, a step down or up
    LargerInterface,
    NextWindowMode,    // borderless over the work area, or a normal framed window
    Quit,              // the closing order, with its save
};

class PauseMenu {
public:
    enum class Screen { Playing, Paused, Menu, Help, Almanac, Settings };
    enum class Item { Resume, Sound, Fullscreen, Language, Difficulty, Help, Almanac, Settings, Quit };
    static constexpr std::array<Item, 9> kItems{Item::Resume,     Item::Sound, Item::Fullscreen,
                                                Item::Language,   Item::Difficulty,
                                                Item::Help,       Item::Almanac,
                                                Item::Settings,   Item::Quit};
    // The settings page's rows: two sliders, two choices and the way back.
    enum class Setting { Music, Effects, Scale, Window, Back };
    static constexpr std::array<Setting, 5> kSettings{Setting::Music, Setting::Effects, Setting::Scale,
                                                      Setting::Window, Setting::Back};
    // Where an item stands in the menu.
    static constexpr int IndexOf(Item item)
    {
        for (size_t i = 0; i < kItems.size(); ++i)
            if (kItems[i] == item)
                return int(i);
        return -1;
    }

    Screen Showing() const { return m_screen; }
    bool Paused() const { return m_screen != Screen::Playing; }
    int Selected() const { return m_selected; }

    PlayerCommand Key(PlayerKey key);
    // A click on the menu's item `index` (0 = Resume ... the last = Quit).
    PlayerCommand ClickItem(int index);
    // A click on the settings page's row `index` (not on a slider's bar: the
    // window sets a slider where it was clicked).
    PlayerCommand ClickSetting(int index);
    // A click anywhere while paused or on the help page: it never reaches the game.
    PlayerCommand ClickElsewhere();
    // The window lost the keyboard focus: playing stops until the player resumes.
    PlayerCommand FocusLost();
    // The almanac, opened from the collection panel's button (the menu has an
    // item of its own); closing it returns to where it was opened.
    PlayerCommand OpenAlmanac();
    PlayerCommand CloseAlmanac();

private:
    PlayerCommand Show(Screen screen);
    PlayerCommand Activate(Item item);
    PlayerCommand SettingsKey(PlayerKey key);
    Screen m_screen = Screen::Playing;
    Screen m_beforeHelp = Screen::Playing;
    Screen m_beforeAlmanac = Screen::Playing;
    int m_selected = 0;
};

// The label of a menu item as the player sees it, with the current state, in
// the player's language.
std::string MenuLabel(PauseMenu::Item item, bool soundOn, bool fullscreen,
                      PlayerLanguage language = PlayerLanguage::System,
                      Difficulty difficulty = Difficulty::Normal);

// The label of a settings row, with its value, in the player's language.
struct SettingValues {
    int musicVolume = 100, effectsVolume = 100;  // percent
    int uiScale = 100;                           // percent
    bool framed = false;
};
std::string SettingLabel(PauseMenu::Setting setting, const SettingValues& values);
