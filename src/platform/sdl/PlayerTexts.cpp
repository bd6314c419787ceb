#include "platform/sdl/PlayerTexts.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "data/TestIni.h"
#include "sound/SoundTable.h"

extern "C" int _nl_msg_cat_cntr;  // gettext: bumped, the catalogues are looked up again

namespace {

constexpr const char* kDomain = "tesmar";

// The game's messages and the English they stand for: the English is the
// catalogue's key, the original its Chinese translation (po/zh.po).
struct GameMessage {
    const char* original;
    const char* english;
};
const GameMessage kMessages[] = {
    {kInvalidArgumentText, N_("The game data holds a value the game cannot use.")},
    {kSoundPlayFailedText, N_("A sound could not be played.")},
    {"失败", N_("The progress could not be saved.")},
    {kSoundLoadFailedText, N_("A sound file could not be loaded.")},
};

bool g_systemChinese = false;
bool g_chinese = false;

bool SaysChinese(const char* value)
{
    return value && std::strncmp(value, "zh", 2) == 0;
}

// The first of the variables that is set decides, as gettext would read them.
bool SystemIsChinese()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v)
            return SaysChinese(v);
    }
    return false;
}

std::string TranslateArgument(const std::string& text);

// A text made from one of the core's templates, in the player's language.
bool TranslateTemplate(const std::string& text, std::string& out)
{
    std::vector<std::string> args;
    for (const char* templ : msg::All())
        if (MatchTemplate(templ, text, args)) {
            for (std::string& a : args)
                a = TranslateArgument(a);
            out = FillTemplate(Translate(templ), args);
            return true;
        }
    return false;
}

std::string TranslateArgument(const std::string& text)
{
    std::string out;
    return TranslateTemplate(text, out) ? out : text;
}

}  // namespace

void InitPlayerTexts(const std::string& localeDir)
{
    g_systemChinese = SystemIsChinese();
    // The Chinese catalogue is read under the built-in C.UTF-8 locale with
    // LANGUAGE set, so it is found whether or not a zh locale is installed
    // (gettext ignores every catalogue under the plain "C" locale).
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    std::setlocale(LC_CTYPE, "C.UTF-8");
    bindtextdomain(kDomain, localeDir.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    SetPlayerLanguage(PlayerLanguage::System);
}

void SetPlayerLanguage(PlayerLanguage language)
{
    g_chinese = language == PlayerLanguage::Chinese || (language == PlayerLanguage::System && g_systemChinese);
    if (g_chinese)
        setenv("LANGUAGE", "zh", 1);
    ++_nl_msg_cat_cntr;
}

bool ChineseShown()
{
    return g_chinese;
}

std::string Translate(const char* english)
{
    // English is every message's key: nothing to look up.
    if (!g_chinese)
        return english;
    return dgettext(kDomain, english);
}

std::string ShownOriginal(const std::string& gameText)
{
    const size_t cut = gameText.find('\n');
    const std::string first = gameText.substr(0, cut);
    for (const GameMessage& m : kMessages)
        if (first == m.original)
            return Translate(m.english) + (cut == std::string::npos ? "" : gameText.substr(cut));
    return gameText;
}

std::string ShownText(const std::string& gameText)
{
    const size_t cut = gameText.find('\n');
    std::string translated;
    if (TranslateTemplate(gameText.substr(0, cut), translated))
        return translated + (cut == std::string::npos ? "" : gameText.substr(cut));
    return ShownOriginal(gameText);
}
