// Message boxes in the player's language: English by default, the game's
// original Chinese texts under a zh locale, from the catalogue compiled from
// po/ beside the executable. The details after the first line stay as they are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sdl/PlayerTexts.h"

namespace {

const std::string kLocaleDir = std::string(TESMAR_BINARY_DIR) + "/locale";

struct Message {
    const char* game;     // what the game asks to show
    const char* english;  // what an English-speaking player reads
};

const Message kMessages[] = {
    {"遇到不适当的参数。\ntest.ini:12: [c3] normal: \"1_x\" is no pair list",
     "The game data holds a value the game cannot use.\ntest.ini:12: [c3] normal: \"1_x\" is no pair list"},
    {"播放失败", "A sound could not be played."},
    {"失败", "The progress could not be saved."},
    {"No find Music sound.", "A sound file could not be loaded."},
    {"The game could not be saved to x: disk full", "The game could not be saved to x: disk full"},
};

void Language(const char* language, const char* all)
{
    if (language)
        setenv("LANGUAGE", language, 1);
    else
        unsetenv("LANGUAGE");
    setenv("LC_ALL", all, 1);
    InitPlayerTexts(kLocaleDir);
}

TEST(WindowTexts, EnglishByDefault)
{
    Language(nullptr, "C");
    for (const Message& m : kMessages)
        EXPECT_EQ(ShownText(m.game), m.english);
}

TEST(WindowTexts, TheOriginalsUnderAChineseLocale)
{
    ASSERT_TRUE(std::filesystem::exists(kLocaleDir + "/zh/LC_MESSAGES/tesmar.mo"))
        << "the catalogue was not compiled from po/zh.po (msgfmt, Debian package gettext)";
    // zh_CN is rarely an installed locale: the game still finds its catalogue.
    Language(nullptr, "zh_CN.UTF-8");
    for (const Message& m : kMessages)
        EXPECT_EQ(ShownText(m.game), m.game);
}

}  // namespace
