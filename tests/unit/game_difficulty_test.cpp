// The difficulty's numbers: hit points and which spawns are left out or
// doubled, its names, and how the command line and the settings read it.
#include <gtest/gtest.h>

#include "game/Difficulty.h"
#include "main/CommandLine.h"
#include "platform/sdl/PauseMenu.h"
#include "platform/sdl/Settings.h"

namespace {

// Easy gives three quarters and Hard one and a half times the points, a half rounding up: 5
// becomes 3.75 and so 4 on Easy, 7.5 and so 8 on Hard. Hard's 150 for 100 is held at 127, the top
// of int8_t, and the zero and negative points here come back unscaled.
TEST(Difficulty, HitPointsScaleRoundedAndWithinEightBits)
{
    const struct Case {
        Difficulty d;
        int hp, expected;
    } cases[] = {
        {Difficulty::Normal, 40, 40}, {Difficulty::Normal, 127, 127}, {Difficulty::Easy, 40, 30},
        {Difficulty::Easy, 1, 1},     {Difficulty::Easy, 5, 4},       {Difficulty::Easy, 127, 95},
        {Difficulty::Hard, 40, 60},   {Difficulty::Hard, 5, 8},       {Difficulty::Hard, 100, 127},
        {Difficulty::Hard, 0, 0},     {Difficulty::Hard, -1, -1},     {Difficulty::Easy, -56, -56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(DifficultyName(c.d)) + " " + std::to_string(c.hp));
        EXPECT_EQ(ScaledHitPoints(c.d, static_cast<int8_t>(c.hp)), c.expected);
    }
}

TEST(Difficulty, EasyLeavesOutEveryFourthSpawnAndHardDoublesEverySecond)
{
    // Plays one pass by asking about each entry with the number of entries still left, from the
    // full count down to 1. Being left out is asked first, so such an entry counts 0 even if it
    // would also be doubled. Of 12 entries Easy drops 3 and Hard counts 6 twice.
    auto count = [](Difficulty d, size_t entries) {
        size_t n = 0;
        for (size_t left = entries; left >= 1; --left)
            n += SpawnLeftOut(d, left) ? 0 : SpawnDoubled(d, left) ? 2 : 1;
        return n;
    };
    EXPECT_EQ(count(Difficulty::Normal, 12), 12u);
    EXPECT_EQ(count(Difficulty::Easy, 12), 9u);
    EXPECT_EQ(count(Difficulty::Hard, 12), 18u);
    EXPECT_EQ(count(Difficulty::Easy, 1), 1u) << "a pass of one enemy keeps it";
    EXPECT_EQ(count(Difficulty::Hard, 1), 1u);
    EXPECT_FALSE(SpawnLeftOut(Difficulty::Easy, 1));
    EXPECT_FALSE(SpawnDoubled(Difficulty::Hard, 1)) << "the last enemy comes alone";
}

TEST(Difficulty, NamesReadBackAndGoRound)
{
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        // In the Normal round this start value already matches, so only the return value tells
        // there; the other two rounds also show that read is written.
        Difficulty read = Difficulty::Normal;
        EXPECT_TRUE(ReadDifficulty(DifficultyName(d), read));
        EXPECT_EQ(read, d);
    }
    Difficulty read = Difficulty::Easy;
    EXPECT_TRUE(ReadDifficulty("HARD", read));
    EXPECT_EQ(read, Difficulty::Hard);
    EXPECT_FALSE(ReadDifficulty("extreme", read));
    EXPECT_EQ(read, Difficulty::Hard) << "a name it does not know changes nothing";
    EXPECT_EQ(NextDifficulty(Difficulty::Easy), Difficulty::Normal);
    EXPECT_EQ(NextDifficulty(Difficulty::Normal), Difficulty::Hard);
    EXPECT_EQ(NextDifficulty(Difficulty::Hard), Difficulty::Easy);
}

// The switch works on either side of --headless, so whether --headless is missing can be settled
// only after the whole line is read.
TEST(Difficulty, TheHeadlessRunnerTakesItOnItsCommandLine)
{
    const struct Case {
        std::vector<const char*> args;
        bool ok;
        // Empty means the switch was not given, which is not the same as choosing Normal.
        std::optional<Difficulty> difficulty;
        const char* error;
    } cases[] = {
        {{"tesmar", "--headless"}, true, std::nullopt, ""},
        {{"tesmar", "--headless", "--difficulty", "hard"}, true, Difficulty::Hard, ""},
        {{"tesmar", "--difficulty", "easy", "--headless"}, true, Difficulty::Easy, ""},
        {{"tesmar", "--headless", "--difficulty", "extreme"}, false, std::nullopt,
         "--difficulty takes easy, normal or hard, not 'extreme'"},
        {{"tesmar", "--headless", "--difficulty"}, false, std::nullopt, "--difficulty needs a value"},
        {{"tesmar", "--difficulty", "hard"}, false, std::nullopt,
         "--difficulty needs --headless (the window keeps it in its settings)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.size());
        CommandLine cl;
        std::string error;
        // The parser takes pointers without const, but these point at string literals, so it must
        // not write through them.
        std::vector<char*> argv;
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), cl, error), c.ok);
        EXPECT_EQ(error, c.error);
        if (c.ok) {
            EXPECT_EQ(cl.difficulty, c.difficulty);
        }
    }
}

TEST(Difficulty, KeptInTheSettingsAndChangedFromTheMenu)
{
    EXPECT_EQ(Settings::Parse("").difficulty, Difficulty::Normal);
    EXPECT_EQ(Settings::Parse("difficulty=hard\n").difficulty, Difficulty::Hard);
    // An unknown value leaves the earlier line's easy in force rather than going back to Normal.
    EXPECT_EQ(Settings::Parse("difficulty=easy\ndifficulty=brutal\n").difficulty, Difficulty::Easy);
    Settings s;
    s.difficulty = Difficulty::Easy;
    EXPECT_EQ(Settings::Parse(s.Text()), s);
    EXPECT_NE(s.Text().find("\ndifficulty=easy\n"), std::string::npos);

    PauseMenu menu;
    menu.Key(PlayerKey::Escape);
    // The click only answers with a command. No difficulty is passed in, so stepping to the next
    // one is left to whoever carries the command out.
    EXPECT_EQ(menu.ClickItem(PauseMenu::IndexOf(PauseMenu::Item::Difficulty)), PlayerCommand::NextDifficulty);
    EXPECT_NE(MenuLabel(PauseMenu::Item::Difficulty, true, false, PlayerLanguage::English, Difficulty::Hard)
                  .find("hard"),
              std::string::npos);
}

}  // namespace
