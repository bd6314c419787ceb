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

// One key press, the command it must return and the screen that must show right after it. The
// steps of a case run on one menu, so each starts from the screen and the chosen row that the step
// before it left.
struct Step {
    PlayerKey key;
    PlayerCommand command;
    Screen after;
};

struct KeyCase {
    const char* name;
    std::vector<Step> steps;
};

// Adds no state of its own; it only ties the KeyCase parameter to the TEST_P body, which builds a
// fresh menu for each case.
class PauseMenuKeys : public ::testing::TestWithParam<KeyCase> {};

// Plays a case from the start of a new menu, which shows Playing. The checks are EXPECTs, so the
// steps go on after a mismatch; since state carries over, the first step reported is the one to
// look at.
TEST_P(PauseMenuKeys, EachKeyGivesItsCommandAndScreen)
{
    PauseMenu menu;
    int i = 0;
    for (const Step& s : GetParam().steps) {
        // Key changes the menu as well as returning the command, so it is called exactly once per
        // step and before the screen is read.
        EXPECT_EQ(menu.Key(s.key), s.command) << "step " << i;
        EXPECT_EQ(menu.Showing(), s.after) << "step " << i;
        // Paused must follow from the screen alone: it is true on the notice, the menu, help and
        // the settings page, and false only while playing.
        EXPECT_EQ(menu.Paused(), s.after != Screen::Playing) << "step " << i;
        ++i;
    }
}

using K = PlayerKey;
using C = PlayerCommand;
// Pause is expected only on a step that leaves Playing and Resume only on one that returns to it;
// moves between paused screens give None. So P, Escape, Enter gives Pause, None, Resume. The menu
// opens on its first item, where Enter resumes, and Up from there wraps round to Quit. Adding or
// moving an item changes how many Down or Up steps the cases need: Help takes five Downs today.
// The lambda turns each name into part of a test name, so names must be unique and hold only
// letters, digits and underscores.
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
        KeyCase{"SettingsPageSlidersAndChoices",
                {{K::Escape, C::Pause, Screen::Menu},
                 {K::Up, C::None, Screen::Menu},  // round to Quit
                 {K::Up, C::None, Screen::Menu},  // Settings, just above it
                 {K::Enter, C::None, Screen::Settings},
                 {K::Left, C::MusicSofter, Screen::Settings},
                 {K::Right, C::MusicLouder, Screen::Settings},
                 {K::Down, C::None, Screen::Settings},
                 {K::Left, C::EffectsSofter, Screen::Settings},
                 {K::Right, C::EffectsLouder, Screen::Settings},
                 {K::Down, C::None, Screen::Settings},
                 {K::Right, C::LargerInterface, Screen::Settings},
                 {K::Left, C::SmallerInterface, Screen::Settings},
                 {K::Enter, C::LargerInterface, Screen::Settings},
                 {K::Down, C::None, Screen::Settings},
                 {K::Enter, C::NextWindowMode, Screen::Settings},
                 {K::Right, C::NextWindowMode, Screen::Settings},
                 {K::Down, C::None, Screen::Settings},  // Back
                 {K::Right, C::None, Screen::Settings},
                 {K::Enter, C::None, Screen::Menu},
                 {K::Enter, C::None, Screen::Settings},  // the choice stayed on Settings
                 {K::Up, C::None, Screen::Settings},     // round to Back
                 {K::Escape, C::None, Screen::Menu},
                 {K::Escape, C::Resume, Screen::Playing}}},
        KeyCase{"SettingsPageHotkeysHelpAndResume",
                {{K::Escape, C::Pause, Screen::Menu},
                 {K::Up, C::None, Screen::Menu},
                 {K::Up, C::None, Screen::Menu},
                 {K::Enter, C::None, Screen::Settings},
                 {K::M, C::ToggleSound, Screen::Settings},
                 {K::F1, C::None, Screen::Help},
                 {K::Other, C::None, Screen::Settings},
                 {K::P, C::Resume, Screen::Playing}}},
        KeyCase{"OtherKeysDoNothing", {{K::Other, C::None, Screen::Playing}, {K::Enter, C::None, Screen::Playing}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Clicks an item by its index and shows that the index counts only while the menu is up. The order
// matters: the last click resumes and closes the menu.
TEST(PauseMenuClicks, ItemsAreClickedOnlyInTheMenu)
{
    PauseMenu menu;
    // The indices are looked up in kItems rather than written as numbers, so that new items do not
    // break the clicks.
    const int quit = PauseMenu::IndexOf(PauseMenu::Item::Quit);
    const int count = int(PauseMenu::kItems.size());
    EXPECT_EQ(quit, count - 1) << "Quit is the last item";
    // The index is valid here, but the menu is still on Playing, so the click gives None.
    EXPECT_EQ(menu.ClickItem(quit), PlayerCommand::None) << "no menu, no item";
    menu.Key(PlayerKey::Escape);
    EXPECT_EQ(menu.ClickItem(PauseMenu::IndexOf(PauseMenu::Item::Language)), PlayerCommand::NextLanguage);
    EXPECT_EQ(menu.Showing(), Screen::Menu) << "the menu stays to show the new language";
    // Quit only returns its command and leaves the menu open, which the clicks below depend on.
    EXPECT_EQ(menu.ClickItem(quit), PlayerCommand::Quit);
    // The count is one past the last index and -1 is one before the first; both must be ignored
    // rather than used to index kItems.
    EXPECT_EQ(menu.ClickItem(count), PlayerCommand::None);
    EXPECT_EQ(menu.ClickItem(-1), PlayerCommand::None);
    // Item 0 is Resume. It takes the menu back to Playing, so no item click could work after it.
    EXPECT_EQ(menu.ClickItem(0), PlayerCommand::Resume);
    EXPECT_FALSE(menu.Paused());
}

TEST(PauseMenuClicks, SettingsRowsAreClickedOnlyOnTheirPage)
{
    PauseMenu menu;
    // Finds a row's index by walking kSettings, so the test follows the page if its rows are
    // reordered.
    const auto row = [](PauseMenu::Setting s) {
        for (size_t i = 0; i < PauseMenu::kSettings.size(); ++i)
            if (PauseMenu::kSettings[i] == s)
                return int(i);
        // A row missing from kSettings gives -1, which is no row of the page.
        return -1;
    };
    EXPECT_EQ(menu.ClickSetting(row(PauseMenu::Setting::Window)), PlayerCommand::None) << "no page, no row";
    menu.Key(PlayerKey::Escape);
    // Opening the page is a move between two paused screens, so it gives no command. The path is
    // Escape to the menu, then its Settings item.
    EXPECT_EQ(menu.ClickItem(PauseMenu::IndexOf(PauseMenu::Item::Settings)), PlayerCommand::None);
    // An ASSERT, because the row clicks below mean nothing unless the page is open.
    ASSERT_EQ(menu.Showing(), Screen::Settings);
    EXPECT_EQ(menu.ClickSetting(row(PauseMenu::Setting::Window)), PlayerCommand::NextWindowMode);
    // A click on the size row steps upward, as Enter and Right do in the key table; Left is the
    // key that goes down.
    EXPECT_EQ(menu.ClickSetting(row(PauseMenu::Setting::Scale)), PlayerCommand::LargerInterface);
    EXPECT_EQ(menu.Selected(), row(PauseMenu::Setting::Scale)) << "a click chooses its row";
    // ClickSetting receives only a row index, not where along the bar the click fell, so it cannot
    // tell a level and gives None for a slider row.
    EXPECT_EQ(menu.ClickSetting(row(PauseMenu::Setting::Music)), PlayerCommand::None) << "the window sets sliders";
    EXPECT_EQ(menu.ClickSetting(int(PauseMenu::kSettings.size())), PlayerCommand::None);
    // Back gives no command because the game stays paused; its effect is the change to the menu,
    // checked next. It comes last since it leaves the page.
    EXPECT_EQ(menu.ClickSetting(row(PauseMenu::Setting::Back)), PlayerCommand::None);
    EXPECT_EQ(menu.Showing(), Screen::Menu);
}

// ClickElsewhere never yields Resume from the notice, so a click meant only to bring the window
// forward does not start the game.
TEST(PauseMenuClicks, AClickOnThePauseNoticeDoesNotResume)
{
    PauseMenu menu;
    menu.Key(PlayerKey::P);
    EXPECT_EQ(menu.ClickElsewhere(), PlayerCommand::None);
    EXPECT_EQ(menu.Showing(), Screen::Paused);
    // Help remembers the screen it was opened from. Opened here from the notice, it closes back
    // onto it, where the same click during F1 help from play would have no notice to return to.
    menu.Key(PlayerKey::F1);
    EXPECT_EQ(menu.ClickElsewhere(), PlayerCommand::None);
    EXPECT_EQ(menu.Showing(), Screen::Paused) << "help closes back onto the pause notice";
}

// FocusLost is tried once from Playing and once from the menu. The second call must neither give
// another Pause nor replace the menu with the notice.
TEST(PauseMenuFocus, LosingFocusPausesOnlyDuringPlay)
{
    PauseMenu menu;
    EXPECT_EQ(menu.FocusLost(), PlayerCommand::Pause);
    EXPECT_EQ(menu.Showing(), Screen::Paused);
    // From the notice, Escape moves on to the menu while the game stays paused.
    menu.Key(PlayerKey::Escape);
    EXPECT_EQ(menu.FocusLost(), PlayerCommand::None);
    EXPECT_EQ(menu.Showing(), Screen::Menu);
}

TEST(PauseMenuLabels, SayTheCurrentState)
{
    // The first flag is the sound and the second is fullscreen. Between this line and the next
    // only the first one changes, and the label follows it.
    EXPECT_EQ(MenuLabel(PauseMenu::Item::Sound, true, false), "Sound: on");
    EXPECT_EQ(MenuLabel(PauseMenu::Item::Sound, false, false), "Sound: off");
    EXPECT_EQ(MenuLabel(PauseMenu::Item::Fullscreen, true, true), "Fullscreen: on");
    EXPECT_EQ(MenuLabel(PauseMenu::Item::Quit, true, true), "Quit");
}

TEST(PauseMenuLabels, SettingsRowsSayTheirValues)
{
    // SettingValues are given in the order music, effects, scale, framed. The levels and the scale
    // are percentages; the scale is shown as a factor without trailing zeros, so 125 reads 1.25x,
    // 150 reads 1.5x and 200 reads 2x.
    const struct {
        PauseMenu::Setting row;
        SettingValues values;
        const char* label;
    } cases[] = {
        {PauseMenu::Setting::Music, {40, 100, 100, false}, "Music: 40%"},
        {PauseMenu::Setting::Effects, {40, 0, 100, false}, "Effects: 0%"},
        {PauseMenu::Setting::Scale, {100, 100, 100, false}, "Interface size: 1x"},
        {PauseMenu::Setting::Scale, {100, 100, 125, false}, "Interface size: 1.25x"},
        {PauseMenu::Setting::Scale, {100, 100, 150, false}, "Interface size: 1.5x"},
        {PauseMenu::Setting::Scale, {100, 100, 175, false}, "Interface size: 1.75x"},
        {PauseMenu::Setting::Scale, {100, 100, 200, false}, "Interface size: 2x"},
        {PauseMenu::Setting::Window, {100, 100, 100, false}, "Window: borderless, over the desktop"},
        {PauseMenu::Setting::Window, {100, 100, 100, true}, "Window: framed, can be moved and resized"},
        {PauseMenu::Setting::Back, {}, "Back"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingLabel(c.row, c.values), c.label);
}

// A settings text and the whole Settings it must parse into. The helpers below start from the
// defaults and change only the fields a case is about, so the others are expected to stay at their
// defaults.
struct ParseCase {
    const char* name;
    const char* text;
    Settings expected;
};

// Basic(true, 100, false) is also what the empty text must give, so those three values are the
// defaults.
Settings Basic(bool soundOn, int volume, bool fullscreen)
{
    Settings s;
    s.soundOn = soundOn, s.volume = volume, s.fullscreen = fullscreen;
    return s;
}

Settings Levels(int music, int effects)
{
    Settings s;
    s.musicVolume = music, s.effectsVolume = effects;
    return s;
}

Settings Scaled(int scale)
{
    Settings s;
    s.uiScale = scale;
    return s;
}

// The frame is x, y, width, height. An empty frame stands for no place read from the text.
Settings Framed(bool framed, Settings::Frame frame)
{
    Settings s;
    s.framed = framed, s.frame = frame;
    return s;
}

Settings Speed(int speed)
{
    Settings s;
    s.speed = speed;
    return s;
}

class SettingsParse : public ::testing::TestWithParam<ParseCase> {};

// Parse has no way to report an error here; a line it cannot use must simply leave the field as it
// was.
TEST_P(SettingsParse, ReadsWhatItKnowsAndKeepsDefaultsElse)
{
    EXPECT_EQ(Settings::Parse(GetParam().text), GetParam().expected);
}

// Lines are read in order, and a bad value keeps the last good one, not the default: speed=2
// followed by 4, 0 and 2x stays 2. A value must be a number to its end, so 7x is refused rather
// than read as 7. A scale of 130 is ignored, not rounded to a step. A frame needs exactly four
// numbers and a width above zero, while a negative position such as -40 is kept.
INSTANTIATE_TEST_SUITE_P(
    SettingsTexts, SettingsParse,
    ::testing::Values(ParseCase{"Empty", "", Basic(true, 100, false)},
                      ParseCase{"AllThree", "sound=off\nvolume=40\nfullscreen=on\n", Basic(false, 40, true)},
                      ParseCase{"SpacesAndCarriageReturns", " sound = 0 \r\nfullscreen= 1\r\n", Basic(false, 100, true)},
                      ParseCase{"VolumesOutOfRange", "volume=140\nvolume=-3\nvolume=7x\n", Basic(true, 100, false)},
                      ParseCase{"UnknownLines", "sound=maybe\ncolour=red\nnonsense\n[section]\n", Basic(true, 100, false)},
                      ParseCase{"CommentedOutLine", "# sound=off\nvolume=0\n", Basic(true, 0, false)},
                      ParseCase{"Speed", "speed=3\n", Speed(3)},
                      ParseCase{"BadSpeedsKeepTheLastGood", "speed=2\nspeed=4\nspeed=0\nspeed=2x\n", Speed(2)},
                      ParseCase{"WithoutTheSlidersFullVolume", "volume=70\n", Basic(true, 70, false)},
                      ParseCase{"MusicAndEffects", "music=30\neffects=85\n", Levels(30, 85)},
                      ParseCase{"BadLevelsKeepTheLastGood", "music=20\nmusic=101\neffects=-1\neffects=lots\n",
                                Levels(20, 100)},
                      ParseCase{"Scale", "scale=175\n", Scaled(175)},
                      ParseCase{"ScalesOffTheStepsAreIgnored", "scale=150\nscale=130\nscale=250\nscale=x\n",
                                Scaled(150)},
                      ParseCase{"FramedWindowAndPlace", "window=framed\nframe=-40, 20,800,600\n",
                                Framed(true, {-40, 20, 800, 600})},
                      ParseCase{"BadPlacesAreIgnored",
                                "window=round\nframe=1,2,3\nframe=1,2,0,4\nframe=1,2,3,4,5\nframe=a,b,c,d\n",
                                Framed(false, {})}),
    [](const auto& info) { return std::string(info.param.name); });

// Points XDG_CONFIG_HOME at a temporary folder, so the round trip never touches the player's own
// settings. The variable belongs to the whole process and is put back at the end.
TEST(SettingsFile, SavedAndLoadedAgainInTheXdgConfigFolder)
{
    fixture::TempDir dir;
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The text is copied before setenv, which may change or free the storage getenv pointed to.
    // After that, old is only tested for null.
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    // Asked for after setenv, since the path is built from the variable's value at the time of the
    // call.
    const std::string path = SettingsPath();
    EXPECT_EQ(path, dir / "tesmar/settings.ini");
    EXPECT_EQ(LoadSettings(path), Settings{}) << "no file: the defaults";
    // Sound, volume and fullscreen all differ from the defaults, so a load that fell back on them
    // would not compare equal. The frame's negative x checks that the sign survives the file.
    Settings mine = Basic(false, 35, true);
    mine.speed = 3;
    mine.musicVolume = 45, mine.effectsVolume = 0, mine.uiScale = 125;
    mine.framed = true, mine.frame = {-300, 40, 1024, 700};
    std::string error;
    // Nothing in this test creates the tesmar folder, so saving has to make it first.
    ASSERT_TRUE(SaveSettings(path, mine, error)) << error;
    EXPECT_EQ(LoadSettings(path), mine);
    // After a successful save no temporary file may be left beside the settings.
    EXPECT_FALSE(fixture::Exists(path + ".tmp"));
    // A relative XDG_CONFIG_HOME is not valid and falls back on ~/.config.
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    // Only the end of the path is compared, because the home folder differs between machines.
    EXPECT_NE(SettingsPath().find("/.config/tesmar/settings.ini"), std::string::npos);
    // A variable that was unset has to be unset again; setting it to an empty text would leave a
    // different environment for later tests.
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST(SettingsFile, AFolderThatCannotBeWrittenIsReported)
{
    fixture::TempDir dir;
    // A plain file stands where a folder is needed, so creating the folders fails whatever rights
    // the user running the tests has.
    fixture::WriteFile(dir / "blocker", "a file where the folder should be");
    std::string error;
    EXPECT_FALSE(SaveSettings(dir / "blocker/tesmar/settings.ini", Settings{}, error));
    // The message must name the path that failed, so the player can find it.
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;
    // An empty path is refused as well, rather than written to some default place.
    EXPECT_FALSE(SaveSettings("", Settings{}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
