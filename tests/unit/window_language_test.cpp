// The player's language: the window's messages, the game's messages made from
// templates, the choice of the Esc menu and the fonts that write them. Every
// Chinese text the player can meet (the zh catalogue, the default campaign's
// name_zh and about_zh) has a glyph for each character in the font the
// window picks for it.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PlayerMessages.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/PauseMenu.h"
#include "platform/sdl/PlayerTexts.h"
#include "platform/sdl/Settings.h"

namespace {

// The parent of the test folder is the source tree. TESMAR_TEST_DIR needs to come without a
// trailing slash: the parent_path of "/src/tests" is "/src", but that of "/src/tests/" is
// "/src/tests".
const std::string kSourceDir = std::filesystem::path(TESMAR_TEST_DIR).parent_path().string();
// Compiled catalogues are a product of the build, so they are looked up under the build folder and
// not beside the .po files.
const std::string kLocaleDir = std::string(TESMAR_BINARY_DIR) + "/locale";

// A file that cannot be opened gives an empty string and no error, so callers must check that they
// got something.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The translations of a .po file (the header left out), escapes undone.
std::vector<std::string> Translations(const std::string& po)
{
    std::vector<std::string> out;
    std::istringstream in(ReadAll(po));
    std::string line, current;
    bool inStr = false;
    // Closes the entry being gathered. An empty msgstr (not yet translated) adds nothing, and the
    // header is known by its Content-Type line. It is harmless when no entry is open.
    auto flush = [&] {
        if (inStr && !current.empty() && current.find("Content-Type:") == std::string::npos)
            out.push_back(current);
        current.clear();
        inStr = false;
    };
    // Matches both an entry's first line, msgstr "text", and a continuation line that is just
    // "text"; group 2 is the text in either case.
    const std::regex quoted("^(msgstr )?\"(.*)\"$");
    std::smatch m;
    while (std::getline(in, line)) {
        if (line.rfind("msgstr ", 0) == 0) {
            flush();
            inStr = true;
        } else if (line.rfind("msgid ", 0) == 0 || line.empty()) {
            // A msgid or a blank line ends the entry. With inStr false, the continuation lines of
            // a long msgid are passed over, so no English source text gets in.
            flush();
            continue;
        }
        if (inStr && std::regex_match(line, m, quoted)) {
            std::string piece = m[2];
            // After the erase, at stands on the escaped character and ++at steps past it, so the
            // second of two backslashes survives. For a\"b the backslash at 1 goes, leaving a"b,
            // and the search resumes at 2. An escaped n stays as the letter n.
            for (size_t at = 0; (at = piece.find('\\', at)) != std::string::npos; ++at)
                piece.erase(at, 1);
            current += piece;
        }
    }
    // The last entry may end with the file, with no blank line or msgid after it to close it.
    flush();
    return out;
}

// The values of the campaign's Chinese keys.
std::vector<std::string> CampaignChinese(const std::string& ini)
{
    std::vector<std::string> out;
    std::istringstream in(ReadAll(ini));
    std::string line;
    // The lazy value group leaves trailing blanks to the final \s*, which also takes the carriage
    // return that binary reading keeps from a CRLF file.
    const std::regex zh("^\\s*(name_zh|about_zh)\\s*=\\s*(.*?)\\s*$", std::regex::icase);
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_match(line, m, zh))
            out.push_back(m[2]);
    return out;
}

// Gives a test a known start and puts English back at its end, even when an ASSERT leaves early.
// It does not choose Chinese itself: after construction the texts are English, and the test calls
// SetPlayerLanguage when it wants the switch.
struct Chinese {
    Chinese()
    {
        unsetenv("LANGUAGE");
        setenv("LC_ALL", "C", 1);
        // The environment has to be set before this call, which settles the system's language from
        // it.
        InitPlayerTexts(kLocaleDir);
    }
    ~Chinese() { SetPlayerLanguage(PlayerLanguage::English); }
};

TEST(PlayerLanguage, TheMenuChoiceTakesEffectAtOnce)
{
    // Stops here if the catalogue was not built, as the Chinese expectations below would then fail
    // for a reason that has nothing to do with the switch.
    ASSERT_TRUE(std::filesystem::exists(kLocaleDir + "/zh/LC_MESSAGES/tesmar.mo"));
    Chinese guard;
    EXPECT_EQ(Translate("Help"), "Help") << "a C locale reads English";
    SetPlayerLanguage(PlayerLanguage::Chinese);
    EXPECT_TRUE(ChineseShown());
    EXPECT_EQ(Translate("Help"), "帮助");
    EXPECT_EQ(MenuLabel(PauseMenu::Item::Sound, true, false), "声音：开");
    // The label follows the language now shown, while the language it offers is written in that
    // language's own name; line by line the two differ here and in the reverse case below.
    EXPECT_EQ(MenuLabel(PauseMenu::Item::Language, true, false, PlayerLanguage::English), "语言： English");
    SetPlayerLanguage(PlayerLanguage::English);
    EXPECT_EQ(Translate("Help"), "Help");
    EXPECT_EQ(MenuLabel(PauseMenu::Item::Language, true, false, PlayerLanguage::Chinese), "Language: 中文");
}

TEST(PlayerLanguage, TheSystemDefaultFollowsTheLocale)
{
    struct Case {
        const char* language;  // LANGUAGE, null: unset
        const char* all;       // LC_ALL
        bool chinese;
    };
    // The last two cases set the variables against each other, and LANGUAGE wins both ways:
    // "zh_CN:en" over en_US gives Chinese, "en" over zh_CN gives English. zh_TW is served by the
    // same zh catalogue.
    for (const Case c : {Case{nullptr, "zh_CN.UTF-8", true}, Case{nullptr, "zh_TW.UTF-8", true},
                         Case{nullptr, "de_DE.UTF-8", false}, Case{nullptr, "C", false},
                         Case{"zh_CN:en", "en_US.UTF-8", true}, Case{"en", "zh_CN.UTF-8", false}}) {
        if (c.language)
            setenv("LANGUAGE", c.language, 1);
        else
            unsetenv("LANGUAGE");
        setenv("LC_ALL", c.all, 1);
        // Run again for each case so that the new environment is taken up; no case picks a
        // language by hand.
        InitPlayerTexts(kLocaleDir);
        EXPECT_EQ(ChineseShown(), c.chinese) << (c.language ? c.language : "-") << " " << c.all;
        EXPECT_EQ(Translate("Paused"), c.chinese ? "已暂停" : "Paused") << c.all;
    }
    SetPlayerLanguage(PlayerLanguage::English);
}

TEST(PlayerLanguage, TheGamesTemplatedMessagesAreTranslatedWithTheirDetails)
{
    Chinese guard;
    // The messages are filled in English before the switch. ShownText later gets just the finished
    // text, and has to find the template and its details back from it.
    const std::string stale = FillTemplate(msg::kStaleCopy, {"/home/a/Tesmar3DSet/test.ini", "/opt/pack/test.ini"});
    // One detail is itself a filled template, so translating the outer sentence alone would leave
    // English in the middle. The expected text below has both parts in Chinese.
    const std::string kept = FillTemplate(msg::kProgressKeptHere,
                                          {"/opt/game", FillTemplate(msg::kFolderUnusable, {"/nope/Tesmar3DSet"})});
    const std::string save = FillTemplate(msg::kSaveFailed, {"/x/test.ini", "No space left on device"});
    EXPECT_EQ(ShownText(stale), stale) << "English unchanged";
    SetPlayerLanguage(PlayerLanguage::Chinese);
    EXPECT_EQ(ShownText(stale), "游戏读取的是 /home/a/Tesmar3DSet/test.ini，它在首次运行时复制自 /opt/pack/test.ini；"
                                "现在两者的卡片或关卡已不一致。运行 tesmar --reset-progress 可改用资源包中的 "
                                "test.ini（游戏进度将从头开始）。");
    EXPECT_EQ(ShownText(kept), "游戏进度保存在 /opt/game，因为无法创建或使用文件夹 /nope/Tesmar3DSet。");
    // A text of several lines is translated line by line: the first matches a template, the second
    // matches none and stays as it is.
    EXPECT_EQ(ShownText(save + "\nline two"),
              "无法存档到 /x/test.ini：No space left on device。你可以继续游戏，但关闭游戏后，上次存档以来的进度将会"
              "丢失。\nline two");
    EXPECT_EQ(ShownText("遇到不适当的参数。\ntest.ini:3: x"), "遇到不适当的参数。\ntest.ini:3: x");
    EXPECT_EQ(ShownText("something the game never says"), "something the game never says");
    // The window's trace keeps the core's English and translates only the originals, as it always did.
    EXPECT_EQ(ShownOriginal(stale), stale);
    EXPECT_EQ(ShownOriginal("播放失败"), "播放失败");
    SetPlayerLanguage(PlayerLanguage::English);
    EXPECT_EQ(ShownOriginal("播放失败"), "A sound could not be played.");
}

TEST(PlayerMessagesTemplates, FillAndMatchAreInverse)
{
    struct Case {
        const char* templ;
        std::vector<std::string> args;
    };
    // "{2} before {1}" filled with a and b reads "b before a". Matching must give back {a, b},
    // ordered by the places' numbers and not by where they stand in the text.
    for (const Case& c : {Case{"Pass {1}   Enemies to come: {2}", {"3", "17"}}, Case{"{2} before {1}", {"a", "b"}},
                          Case{"no places", {}}, Case{"{1}", {"all of it"}}}) {
        const std::string text = FillTemplate(c.templ, c.args);
        std::vector<std::string> back;
        ASSERT_TRUE(MatchTemplate(c.templ, text, back)) << c.templ;
        EXPECT_EQ(back, c.args) << c.templ;
    }
    std::vector<std::string> args;
    EXPECT_FALSE(MatchTemplate("Pass {1} of {2}", "Pass 3 from 4", args));
    // The whole text has to match: one character left over after the template's end is a refusal.
    EXPECT_FALSE(MatchTemplate("no places", "no places!", args));
    EXPECT_EQ(FillTemplate("{1} and {3}", {"one"}), "one and {3}") << "a place without its argument stays";
}

TEST(PlayerSettings, TheLanguageIsKept)
{
    struct Case {
        const char* line;
        PlayerLanguage language;
    };
    // A language that is unknown or absent reads as System, so a damaged settings file still
    // loads.
    for (const Case c : {Case{"language=zh", PlayerLanguage::Chinese}, Case{"language=en", PlayerLanguage::English},
                         Case{"language=system", PlayerLanguage::System}, Case{"language=klingon", PlayerLanguage::System},
                         Case{"", PlayerLanguage::System}}) {
        const Settings s = Settings::Parse(std::string("sound=off\n") + c.line + "\n");
        EXPECT_EQ(s.language, c.language) << c.line;
        // What is written out must read back as equal settings. The sound=off line takes part, so
        // a setting lost on the way would show here.
        EXPECT_EQ(Settings::Parse(s.Text()), s) << c.line;
    }
}

TEST(WindowFonts, AChineseFontIsFoundThroughFontconfig)
{
    const FontFile& cjk = CjkFont();
    ASSERT_FALSE(cjk.path.empty()) << "fontconfig knows no font for zh-cn (Debian: fonts-wqy-microhei)";
    EXPECT_TRUE(std::filesystem::exists(cjk.path)) << cjk.path;
    // Fontconfig answers a match request with its nearest font even when that font lacks the
    // language, so the finder has to turn such an answer down.
    EXPECT_TRUE(FindFontForLanguage("xx-nonsense").path.empty()) << "only a font that covers the language";
}

TEST(WindowFonts, EveryChineseTextHasItsGlyphsInTheFontPicked)
{
    std::vector<std::string> texts = Translations(kSourceDir + "/po/zh.po");
    // Without these two size checks an unreadable file would leave the loop below with little to
    // test, and it would pass.
    ASSERT_GT(texts.size(), 30u) << "the zh catalogue was not read";
    const std::vector<std::string> campaign = CampaignChinese(kSourceDir + "/content/campaign/test.ini");
    ASSERT_GT(campaign.size(), 10u) << "the default campaign has no name_zh / about_zh";
    texts.insert(texts.end(), campaign.begin(), campaign.end());
    // Latin and Chinese in one label: the font picked has to cover both, since a text is checked
    // against a single font.
    texts.push_back("Language: 中文");
    FontSet fonts;
    for (const std::string& t : texts)
        for (const bool bold : {false, true}) {
            // Regular and bold are asked for separately, as one face can have a glyph the other
            // lacks.
            TTF_Font* font = fonts.For(t, 18, bold);
            ASSERT_NE(font, nullptr) << t;
            EXPECT_TRUE(FontSet::Covers(font, t)) << "a character without a glyph in: " << t;
        }
}

TEST(WindowFonts, LatinTextStaysInDejaVu)
{
    FontSet fonts;
    TTF_Font* latin = fonts.For("Pass 3   Enemies to come: 12", 18, false);
    TTF_Font* chinese = fonts.For("第 3 关", 18, false);
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(chinese, nullptr);
    EXPECT_NE(latin, chinese);
    EXPECT_STREQ(TTF_FontFaceFamilyName(latin), "DejaVu Sans");
    // Covers must also be able to say no; if it did not, the glyph test above would pass with any
    // font.
    EXPECT_FALSE(FontSet::Covers(latin, "第"));
}

}  // namespace
