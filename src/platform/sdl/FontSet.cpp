/*
 * Picks and opens the font for a text by testing glyph coverage: the DejaVu face first, then the
 * one fontconfig names for Chinese. For gets each candidate from Open and judges it with Covers.
 * Open keeps a cache by face, size and weight, and that cache owns the fonts: handles given out
 * stay valid until the FontSet is destroyed and must not be closed by callers. Each of the two
 * warnings is written at most once per FontSet.
 */
#include "platform/sdl/FontSet.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <iostream>

namespace {

const char* const kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
enum Which { kLatin = 0, kFallback = 1 };

// The next code point of UTF-8 text; a broken byte counts as U+FFFD.
Uint32 NextCodePoint(const std::string& s, size_t& i)
{
    const unsigned char c = s[i];
    // The lead byte's top bits give the number of bytes that follow: 0xC3 >> 5 is 6, so one. The
    // pair C3 A9 then gives (3 << 6) | 0x29 = 0xE9.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;
    }
    Uint32 cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char d = s[i + k];
        if ((d & 0xC0) != 0x80) {
            // Only the bytes before the bad one are skipped, so C3 41 gives U+FFFD and then the
            // letter A.
            i += k;
            return 0xFFFD;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    i += extra + 1;
    return cp;
}

}  // namespace

FontFile FindFontForLanguage(const char* language)
{
    FontFile found;
    if (!FcInit())
        return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcLangSet* covered = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        // fontconfig always answers with its best font; only take it when it
        // really covers the language.
        if (FcPatternGetLangSet(match, FC_LANG, 0, &covered) == FcResultMatch &&
            FcLangSetHasLang(covered, reinterpret_cast<const FcChar8*>(language)) == FcLangEqual &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The path is copied here because the string belongs to `match` and goes with it.
            found.path = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
                found.index = index;
        }
        FcPatternDestroy(match);
    }
    FcLangSetDestroy(langs);
    FcPatternDestroy(pattern);
    return found;
}

const FontFile& CjkFont()
{
    static const FontFile font = FindFontForLanguage("zh-cn");
    return font;
}

FontSet::FontSet()
{
    m_ready = TTF_Init() == 0;
}

FontSet::~FontSet()
{
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : m_fonts)
        if (font)
            TTF_CloseFont(font);
    if (m_ready)
        TTF_Quit();
}

TTF_Font* FontSet::Open(int which, int size, bool bold)
{
    // Clamped before the key is made, so sizes 400 and 500 share one entry.
    size = std::clamp(size, 1, 400);
    const auto key = std::make_tuple(which, size, bold);
    if (auto it = m_fonts.find(key); it != m_fonts.end())
        return it->second;
    TTF_Font* font = nullptr;
    if (m_ready && which == kLatin) {
        font = TTF_OpenFont(bold ? kBold : kRegular, size);
        if (!font && bold)
            font = TTF_OpenFont(kRegular, size);
        if (!font && !m_warned) {
            m_warned = true;
            std::cerr << "tesmar: cannot open the font " << kRegular << " (" << TTF_GetError()
                      << "); texts are not shown. Install fonts-dejavu-core.\n";
        }
    } else if (m_ready && !CjkFont().path.empty()) {
        font = TTF_OpenFontIndex(CjkFont().path.c_str(), size, CjkFont().index);
        // The CJK faces come without a bold cut: SDL_ttf emboldens them.
        if (font && bold)
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A failure is stored too, as null, so a font that did not open is not tried again for every
    // text.
    m_fonts[key] = font;
    return font;
}

bool FontSet::Covers(TTF_Font* font, const std::string& text)
{
    if (!font)
        return false;
    // An empty text never enters the loop and counts as covered by any open font.
    for (size_t i = 0; i < text.size();) {
        const Uint32 cp = NextCodePoint(text, i);
        if (cp == '\n' || cp == '\t')
            continue;
        if (!TTF_GlyphIsProvided32(font, cp))
            return false;
    }
    return true;
}

TTF_Font* FontSet::For(const std::string& text, int size, bool bold)
{
    TTF_Font* latin = Open(kLatin, size, bold);
    if (Covers(latin, text))
        return latin;
    TTF_Font* fallback = Open(kFallback, size, bold);
    if (Covers(fallback, text))
        return fallback;
    if (!m_missingWarned) {
        m_missingWarned = true;
        std::cerr << "tesmar: no glyph for some characters of \"" << text << "\""
                  << (fallback ? "" : " (fontconfig knows no Chinese font; install fonts-wqy-microhei)") << '\n';
    }
    // Neither font covers the text. The Latin one is preferred all the same, and null comes back
    // only when both failed to open.
    return latin ? latin : fallback;
}
