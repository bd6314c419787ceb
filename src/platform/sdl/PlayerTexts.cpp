#include "platform/sdl/PlayerTexts.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "data/TestIni.h"
#include "sound/SoundTable.h"

namespace {

constexpr const char* kDomain = "tesmar";

// The game's messages and the English they stand for: the English is the
// catalogue's key, the original its Chinese translation (po/zh.po).
struct GameMessage {
    const char* original;
    const char* english;
};
const GameMessage kMessages[] = {
    {kInvalidArgumentText, "The game data holds a value the game cannot use."},
    {kSoundPlayFailedText, "A sound could not be played."},
    {"失败", "The progress could not be saved."},
    {kSoundLoadFailedText, "A sound file could not be loaded."},
};

const char* LanguageFromEnvironment()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v)
            return v;
    }
    return nullptr;
}

}  // namespace

void InitPlayerTexts(const std::string& localeDir)
{
    // A zh locale that is not installed on the system would leave gettext in
    // the "C" locale, which ignores every catalogue; the built-in C.UTF-8 with
    // LANGUAGE set from the player's choice still finds the catalogue.
    if (!std::setlocale(LC_MESSAGES, "")) {
        const char* language = LanguageFromEnvironment();
        if (std::setlocale(LC_MESSAGES, "C.UTF-8") && language && !std::getenv("LANGUAGE"))
            setenv("LANGUAGE", language, 0);
    }
    std::setlocale(LC_CTYPE, "C.UTF-8");
    bindtextdomain(kDomain, localeDir.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
}

std::string Translate(const char* english)
{
    return dgettext(kDomain, english);
}

std::string ShownText(const std::string& gameText)
{
    const size_t cut = gameText.find('\n');
    const std::string first = gameText.substr(0, cut);
    const std::string rest = cut == std::string::npos ? "" : gameText.substr(cut);
    for (const GameMessage& m : kMessages)
        if (first == m.original)
            return Translate(m.english) + rest;
    return gameText;
}
