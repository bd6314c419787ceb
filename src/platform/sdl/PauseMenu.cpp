/*
 * Runs the pause and menu screens as a state machine: a key, click or focus change goes in, and
 * one command for the caller comes out. Every change of screen passes through Show, which works
 * out whether the game has to pause or resume. One selection index serves both the menu and the
 * settings page, so Show resets it on entering either. Help and the almanac each remember the
 * screen they were opened from, which must be recorded before the switch. The label functions at
 * the end only turn items and values into text.
 */
#include "platform/sdl/PauseMenu.h"

// Reports a command only when the switch crosses between playing and not playing: Playing to Menu
// gives Pause, Menu to Settings gives None, and Settings to Playing gives Resume.
PlayerCommand PauseMenu::Show(Screen screen)
{
    // Both must be read before m_screen changes, since Paused() is derived from it.
    const bool wasPaused = Paused();
    const Screen was = m_screen;
    m_screen = screen;
    // Back from the settings page the choice stays on its item, else on Resume.
    if (screen == Screen::Menu)
        m_selected = was == Screen::Settings ? PauseMenu::IndexOf(Item::Settings) : 0;
    else if (screen == Screen::Settings)
        m_selected = 0;
    if (wasPaused == Paused())
        return PlayerCommand::None;
    return Paused() ? PlayerCommand::Pause : PlayerCommand::Resume;
}

// Items that only return a command leave the menu open with the choice in place; the others go
// through Show and return whatever pause change it finds, which is None for a page opened from the
// menu.
PlayerCommand PauseMenu::Activate(Item item)
{
    switch (item) {
    case Item::Resume:
        return Show(Screen::Playing);
    case Item::Sound:
        return PlayerCommand::ToggleSound;
    case Item::Fullscreen:
        return PlayerCommand::ToggleFullscreen;
    case Item::Language:
        return PlayerCommand::NextLanguage;
    case Item::Difficulty:
        return PlayerCommand::NextDifficulty;
    case Item::Help:
        // Closing the page comes back here through Show, which puts the choice on Resume, not on
        // the Help item.
        m_beforeHelp = Screen::Menu;
        return Show(Screen::Help);
    case Item::Almanac:
        m_beforeAlmanac = Screen::Menu;
        return Show(Screen::Almanac);
    case Item::Settings:
        return Show(Screen::Settings);
    case Item::Quit:
        return PlayerCommand::Quit;
    }
    return PlayerCommand::None;
}

PlayerCommand PauseMenu::SettingsKey(PlayerKey key)
{
    const int count = int(kSettings.size());
    // The index is in range because Show sets it to 0 on entering this page. A choice carried over
    // from the menu could be as high as 8, beyond the five rows here.
    const Setting row = kSettings[m_selected];
    switch (key) {
    case PlayerKey::Escape:
        return Show(Screen::Menu);
    case PlayerKey::Up:
        // Adding count - 1 instead of subtracting 1 keeps the left side of % from going negative:
        // from row 0 it gives (0 + 4) % 5 = 4, the last row.
        m_selected = (m_selected + count - 1) % count;
        return PlayerCommand::None;
    case PlayerKey::Down:
        m_selected = (m_selected + 1) % count;
        return PlayerCommand::None;
    case PlayerKey::Left:
    case PlayerKey::Right: {
        const bool up = key == PlayerKey::Right;
        switch (row) {
        case Setting::Music: return up ? PlayerCommand::MusicLouder : PlayerCommand::MusicSofter;
        case Setting::Effects: return up ? PlayerCommand::EffectsLouder : PlayerCommand::EffectsSofter;
        case Setting::Scale: return up ? PlayerCommand::LargerInterface : PlayerCommand::SmallerInterface;
        // The window choice has a single command, so both arrows do the same.
        case Setting::Window: return PlayerCommand::NextWindowMode;
        case Setting::Back: return PlayerCommand::None;
        }
        return PlayerCommand::None;
    }
    case PlayerKey::Enter:
        // Enter acts as a click on the row, so on the two volume rows it changes nothing.
        return ClickSetting(m_selected);
    default:
        return PlayerCommand::None;
    }
}

PlayerCommand PauseMenu::ClickSetting(int index)
{
    // Refuses clicks that arrive while another screen shows and indexes outside the rows, such as
    // the -1 SettingRowAt gives for a miss.
    if (m_screen != Screen::Settings || index < 0 || index >= int(kSettings.size()))
        return PlayerCommand::None;
    // The choice moves even on a volume row, so Left and Right then act on the row that was
    // clicked.
    m_selected = index;
    switch (kSettings[index]) {
    case Setting::Scale:
        return PlayerCommand::LargerInterface;  // round again after the largest
    case Setting::Window:
        return PlayerCommand::NextWindowMode;
    case Setting::Back:
        return Show(Screen::Menu);
    case Setting::Music:
    case Setting::Effects:
        return PlayerCommand::None;
    }
    return PlayerCommand::None;
}

PlayerCommand PauseMenu::OpenAlmanac()
{
    // Without this a second opening would record the almanac as its own return screen, and closing
    // it would lead nowhere.
    if (m_screen == Screen::Almanac)
        return PlayerCommand::None;
    m_beforeAlmanac = m_screen;
    return Show(Screen::Almanac);
}

PlayerCommand PauseMenu::CloseAlmanac()
{
    if (m_screen != Screen::Almanac)
        return PlayerCommand::None;
    // Opened during play, closing gives Resume; opened from the pause notice or the menu, the game
    // stays paused and this gives None.
    return Show(m_beforeAlmanac);
}

// The hotkeys are tested before the screen, so they never reach the pages: F12 on the help page
// returns Screenshot and leaves the page open.
PlayerCommand PauseMenu::Key(PlayerKey key)
{
    // The hotkeys work on every screen.
    switch (key) {
    case PlayerKey::F11:
    case PlayerKey::AltEnter:
        return PlayerCommand::ToggleFullscreen;
    case PlayerKey::F12:
        return PlayerCommand::Screenshot;
    case PlayerKey::M:
        return PlayerCommand::ToggleSound;
    case PlayerKey::F:
        return PlayerCommand::CycleSpeed;
    default:
        break;
    }
    switch (m_screen) {
    case Screen::Playing:
        if (key == PlayerKey::P || key == PlayerKey::Space)
            return Show(Screen::Paused);
        if (key == PlayerKey::Escape)
            return Show(Screen::Menu);
        if (key == PlayerKey::F1) {
            m_beforeHelp = Screen::Playing;
            return Show(Screen::Help);
        }
        return PlayerCommand::None;
    case Screen::Paused:
        if (key == PlayerKey::P || key == PlayerKey::Space)
            return Show(Screen::Playing);
        // The game is already paused here, so opening the menu returns None, not a second Pause.
        if (key == PlayerKey::Escape)
            return Show(Screen::Menu);
        if (key == PlayerKey::F1) {
            m_beforeHelp = Screen::Paused;
            return Show(Screen::Help);
        }
        return PlayerCommand::None;
    case Screen::Menu:
        if (key == PlayerKey::Escape || key == PlayerKey::P || key == PlayerKey::Space)
            return Show(Screen::Playing);
        if (key == PlayerKey::Up)
            m_selected = (m_selected + int(kItems.size()) - 1) % int(kItems.size());
        else if (key == PlayerKey::Down)
            m_selected = (m_selected + 1) % int(kItems.size());
        else if (key == PlayerKey::Enter)
            return Activate(kItems[m_selected]);
        else if (key == PlayerKey::F1) {
            m_beforeHelp = Screen::Menu;
            return Show(Screen::Help);
        }
        return PlayerCommand::None;
    case Screen::Settings:
        // These keys skip the menu and return straight to play, whereas Escape, handled in
        // SettingsKey, goes back one step to the menu.
        if (key == PlayerKey::P || key == PlayerKey::Space)
            return Show(Screen::Playing);
        if (key == PlayerKey::F1) {
            m_beforeHelp = Screen::Settings;
            return Show(Screen::Help);
        }
        return SettingsKey(key);
    case Screen::Help:
        // The page says any key closes it, and so it does.
        return Show(m_beforeHelp);
    case Screen::Almanac:
        // The arrows leaf through it (the window moves the choice); any other key closes it.
        if (key == PlayerKey::Up || key == PlayerKey::Down || key == PlayerKey::Left || key == PlayerKey::Right)
            return PlayerCommand::None;
        // The return screen may be Playing, in which case the closing key also resumes the game.
        return Show(m_beforeAlmanac);
    }
    return PlayerCommand::None;
}

PlayerCommand PauseMenu::ClickItem(int index)
{
    if (m_screen != Screen::Menu || index < 0 || index >= int(kItems.size()))
        return PlayerCommand::None;
    // The clicked item becomes the choice before it acts, so the highlight stays on it when the
    // menu remains open.
    m_selected = index;
    return Activate(kItems[index]);
}

PlayerCommand PauseMenu::ClickElsewhere()
{
    // A click on the help page closes it; on the pause notice nothing: only
    // the keys resume, so a stray click cannot start the game behind it.
    if (m_screen == Screen::Help)
        return Show(m_beforeHelp);
    return PlayerCommand::None;
}

PlayerCommand PauseMenu::FocusLost()
{
    // Only play is interrupted; an open menu or page is already paused and keeps its place instead
    // of being replaced by the pause notice.
    if (m_screen != Screen::Playing)
        return PlayerCommand::None;
    return Show(Screen::Paused);
}

// The two-state items show the state as it is now, not what choosing them would do: with the sound
// on the label reads "Sound: on".
std::string MenuLabel(PauseMenu::Item item, bool soundOn, bool fullscreen, PlayerLanguage language,
                      Difficulty difficulty)
{
    switch (item) {
    case PauseMenu::Item::Resume:
        return TR("Resume");
    case PauseMenu::Item::Sound:
        return soundOn ? TR("Sound: on") : TR("Sound: off");
    case PauseMenu::Item::Fullscreen:
        return fullscreen ? TR("Fullscreen: on") : TR("Fullscreen: off");
    case PauseMenu::Item::Language:
        // Each language is named in its own words, so a player who cannot
        // read the other one still finds theirs.
        switch (language) {
        case PlayerLanguage::System: return TR("Language: system default");
        case PlayerLanguage::English: return TR("Language:") + " English";
        case PlayerLanguage::Chinese: return TR("Language:") + " 中文";
        }
        return "";
    case PauseMenu::Item::Difficulty:
        switch (difficulty) {
        case Difficulty::Easy: return TR("Difficulty: easy");
        case Difficulty::Normal: return TR("Difficulty: normal");
        case Difficulty::Hard: return TR("Difficulty: hard");
        }
        return "";
    case PauseMenu::Item::Help:
        return TR("Help");
    case PauseMenu::Item::Almanac:
        return TR("Almanac");
    case PauseMenu::Item::Settings:
        return TR("Settings");
    case PauseMenu::Item::Quit:
        return TR("Quit");
    }
    return "";
}

std::string SettingLabel(PauseMenu::Setting setting, const SettingValues& v)
{
    switch (setting) {
    case PauseMenu::Setting::Music:
        return FillTemplate(TR("Music: {1}%"), {std::to_string(v.musicVolume)});
    case PauseMenu::Setting::Effects:
        return FillTemplate(TR("Effects: {1}%"), {std::to_string(v.effectsVolume)});
    case PauseMenu::Setting::Scale: {
        // 125 reads 1.25x, 150 reads 1.5x, 200 reads 2x.
        std::string x = std::to_string(v.uiScale / 100);
        // A whole multiple gets no decimal point, so 200 stays "2".
        if (const int rest = v.uiScale % 100; rest != 0) {
            x += '.';
            x += std::to_string(rest % 10 == 0 ? rest / 10 : rest);
        }
        return FillTemplate(TR("Interface size: {1}x"), {x});
    }
    case PauseMenu::Setting::Window:
        return v.framed ? TR("Window: framed, can be moved and resized") : TR("Window: borderless, over the desktop");
    case PauseMenu::Setting::Back:
        return TR("Back");
    }
    return "";
}
