// The window's controls around the game: pause, the Esc menu, help, the
// hotkeys and focus loss, and the settings file that keeps the player's choices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/sdl/PauseMenu.h"
#include "platform/sdl/Settings.h"
#include "support/Fixture.h"

namespace {

using Screen = PauseMenu::Screen;

struct Step {
    PlayerKey key;
    PlayerCommand command;
    Screen after;
};

struct KeyCase {
    const char* name;
    std::vector<Step> steps;
};

class PauseMenuKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PauseMenuKeys, EachKeyGivesItsCommandAndScreen)
{
    PauseMenu menu;
    int i = 0;
    for (const Step& s : GetParam().steps) {
        EXPECT_EQ(menu.Key(s.key), s.command) << "step " << i;
        EXPECT_EQ(menu.Showing(), s.after) << "step " << i;
        EXPECT_EQ(menu.Paused(), s.after != Screen::Playing) << "step " << i;
        ++i;
    }
}

using K = PlayerKey;
using C = PlayerCommand;
INSTANTIATE_TEST_SUITE_P(
    WindowKeys, PauseMenuKeys,
    ::testing::Values(
        KeyCase{"PauseAndResumeWithP", {{K::P, C::Pause, Screen::Paused}, {K::P, C::Resume, Screen::Playing}}},
        KeyCase{"PauseWithSpaceResumeWithP", {{K::Space, C::Pause, Screen::Paused}, {K::P, C::Resume, Screen::Playing}}},
        KeyCase{"EscOpensAndClosesTheMenu", {{K::Escape, C::Pause, Screen::Menu}, {K::Escape, C::Resume, Screen::Playing}}},
        KeyCase{"EscFromThePauseNoticeOpensTheMenuStillPaused",
                {{K::P, C::Pause, Screen::Paused}, {K::Escape, C::None, Screen::Menu}, {K::Enter, C::Resume, Screen::Playing}}},
        KeyCase{"MenuWalksToQuit",
                {{K::Escape, C::Pause, Screen::Menu}, {K::Up, C::None, Screen::Menu}, {K::Enter, C::Quit, Screen::Menu}}},
        KeyCase{"MenuSoundAndFullscreenItems",
                {{K::Escape, C::Pause, Screen::Menu},
                 {K::Down, C::None, Screen::Menu},
                 {K::Enter, C::ToggleSound, Screen::Menu},
                 {K::Down, C::None, Screen::Menu},
                 {K::Enter, C::ToggleFullscreen, Screen::Menu}}},
        KeyCase{"HelpFromTheMenuGoesBackToTheMenu",
                {{K::Escape, C::Pause, Screen::Menu},
                 {K::Down, C::None, Screen::Menu},
                 {K::Down, C::None, Screen::Menu},
                 {K::Down, C::None, Screen::Menu},
                 {K::Down, C::None, Screen::Menu},  // past Language
                 {K::Down, C::None, Screen::Menu},  // past Difficulty
                 {K::Enter, C::None, Screen::Help},
                 {K::Escape, C::None, Screen::Menu}}},
        KeyCase{"F1DuringPlayPausesAndAnyKeyResumes", {{K::F1, C::Pause, Screen::Help}, {K::Enter, C::Resume, Screen::Playing}}},
        KeyCase{"HelpClosesOnAnyKeyEvenOneWithoutUse",
                {{K::F1, C::Pause, Screen::Help},
                 {K::Other, C::Resume, Screen::Playing},
                 {K::Escape, C::Pause, Screen::Menu},
                 {K::F1, C::None, Screen::Help},
                 {K::Down, C::None, Screen::Menu}}},
        KeyCase{"HotkeysWorkOnEveryScreenAndChangeNone",
                {{K::M, C::ToggleSound, Screen::Playing},
                 {K::F11, C::ToggleFullscreen, Screen::Playing},
                 {K::AltEnter, C::ToggleFullscreen, Screen::Playing},
                 {K::F12, C::Screenshot, Screen::Playing},
                 {K::P, C::Pause, Screen::Paused},
                 {K::M, C::ToggleSound, Screen::Paused},
                 {K::F12, C::Screenshot, Screen::Paused}}},
        KeyCase{"FCyclesTheSpeedOnEveryScreenAndChangesNone",
                {{K::F, C::CycleSpeed, Screen::Playing},
                 {K::P, C::Pause, Screen::Paused},
                 {K::F, C::CycleSpeed, Screen::Paused},
                 {K::Escape, C::None, Screen::Menu},
                 {K::F, C::CycleSpeed, Screen::Menu}}},
        KeyCase{"OtherKeysDoNothing", {{K::Other, C::None, Screen::Playing}, {K::Enter, C::None, Screen::Playing}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PauseMenuClicks, ItemsAreClickedOnlyInTheMenu)
{
    PauseMenu menu;
    const int quit = PauseMenu::IndexOf(PauseMenu::Item::Quit);
    const int count = int(PauseMenu::kItems.size());
    EXPECT_EQ(quit, count - 1) << "Quit is the last item";
    EXPECT_EQ(menu.ClickItem(quit), PlayerCommand::None) << "no menu, no item";
    menu.Key(PlayerKey::Escape);
    EXPECT_EQ(menu.ClickItem(PauseMenu::IndexOf(PauseMenu::Item::Language)), PlayerCommand::NextLanguage);
    EXPECT_EQ(menu.Showing(), Screen::Menu) << "the menu stays to show the new language";
    EXPECT_EQ(menu.ClickItem(quit), PlayerCommand::Quit);
    EXPECT_EQ(menu.ClickItem(count), PlayerCommand::None);
    EXPECT_EQ(menu.ClickItem(-1), PlayerCommand::None);
    EXPECT_EQ(menu.ClickItem(0), PlayerCommand::Resume);
    EXPECT_FALSE(menu.Paused());
}

TEST(PauseMenuClicks, AClickOnThePauseNoticeDoesNotResume)
{
    PauseMenu menu;
    menu.Key(PlayerKey::P);
    EXPECT_EQ(menu.ClickElsewhere(), PlayerCommand::None);
    EXPECT_EQ(menu.Showing(), Screen::Paused);
    menu.Key(PlayerKey::F1);
    EXPECT_EQ(menu.ClickElsewhere(), PlayerCommand::None);
    EXPECT_EQ(menu.Showing(), Screen::Paused) << "help closes back onto the pause notice";
}

TEST(PauseMenuFocus, LosingFocusPausesOnlyDuringPlay)
{
    PauseMenu menu;
    EXPECT_EQ(menu.FocusLost(), PlayerCommand::Pause);
    EXPECT_EQ(menu.Showing(), Screen::Paused);
    menu.Key(PlayerKey::Escape);
    EXPECT_EQ(menu.FocusLost(), PlayerCommand::None);
    EXPECT_EQ(menu.Showing(), Screen::Menu);
}

TEST(PauseMenuLabels, SayTheCurrentState)
{
    EXPECT_EQ(MenuLabel(PauseMenu::Item::Sound, true, false), "Sound: on");
    EXPECT_EQ(MenuLabel(PauseMenu::Item::Sound, false, false), "Sound: off");
    EXPECT_EQ(MenuLabel(PauseMenu::Item::Fullscreen, true, true), "Fullscreen: on");
    EXPECT_EQ(MenuLabel(PauseMenu::Item::Quit, true, true), "Quit");
}

struct ParseCase {
    const char* name;
    const char* text;
    Settings expected;
};

Settings Basic(bool soundOn, int volume, bool fullscreen)
{
    Settings s;
    s.soundOn = soundOn, s.volume = volume, s.fullscreen = fullscreen;
    return s;
}

Settings Speed(int speed)
{
    Settings s;
    s.speed = speed;
    return s;
}

class SettingsParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SettingsParse, ReadsWhatItKnowsAndKeepsDefaultsElse)
{
    EXPECT_EQ(Settings::Parse(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsTexts, SettingsParse,
    ::testing::Values(ParseCase{"Empty", "", Basic(true, 100, false)},
                      ParseCase{"AllThree", "sound=off\nvolume=40\nfullscreen=on\n", Basic(false, 40, true)},
                      ParseCase{"SpacesAndCarriageReturns", " sound = 0 \r\nfullscreen= 1\r\n", Basic(false, 100, true)},
                      ParseCase{"VolumesOutOfRange", "volume=140\nvolume=-3\nvolume=7x\n", Basic(true, 100, false)},
                      ParseCase{"UnknownLines", "sound=maybe\ncolour=red\nnonsense\n[section]\n", Basic(true, 100, false)},
                      ParseCase{"CommentedOutLine", "# sound=off\nvolume=0\n", Basic(true, 0, false)},
                      ParseCase{"Speed", "speed=3\n", Speed(3)},
                      ParseCase{"BadSpeedsKeepTheLastGood", "speed=2\nspeed=4\nspeed=0\nspeed=2x\n", Speed(2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, SavedAndLoadedAgainInTheXdgConfigFolder)
{
    fixture::TempDir dir;
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    const std::string path = SettingsPath();
    EXPECT_EQ(path, dir / "tesmar/settings.ini");
    EXPECT_EQ(LoadSettings(path), Settings{}) << "no file: the defaults";
    Settings mine = Basic(false, 35, true);
    mine.speed = 3;
    std::string error;
    ASSERT_TRUE(SaveSettings(path, mine, error)) << error;
    EXPECT_EQ(LoadSettings(path), mine);
    EXPECT_FALSE(fixture::Exists(path + ".tmp"));
    // A relative XDG_CONFIG_HOME is not valid and falls back on ~/.config.
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    EXPECT_NE(SettingsPath().find("/.config/tesmar/settings.ini"), std::string::npos);
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST(SettingsFile, AFolderThatCannotBeWrittenIsReported)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "blocker", "a file where the folder should be");
    std::string error;
    EXPECT_FALSE(SaveSettings(dir / "blocker/tesmar/settings.ini", Settings{}, error));
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;
    EXPECT_FALSE(SaveSettings("", Settings{}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
