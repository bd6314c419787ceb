#pragma once
// The fonts the window writes with: DejaVu Sans for Latin text, and for any
// text DejaVu has no glyph for (Chinese above all) a font fontconfig names for
// the language, so a Chinese word is never drawn as empty boxes. A text is
// written in one font: DejaVu when it covers every character, else the
// fallback when that covers them.

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

struct FontFile {
    std::string path;  // empty: none found
    int index = 0;     // the face inside a collection (.ttc)
};

// The font fontconfig picks for a language ("zh-cn"), only when it covers
// that language; empty path otherwise.
FontFile FindFontForLanguage(const char* language);
// The fallback for texts DejaVu cannot write (looked up once).
const FontFile& CjkFont();

class FontSet {
public:
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The font to write `text` with; null when no font can be opened.
    TTF_Font* For(const std::string& text, int size, bool bold);
    // Whether `font` has a glyph for every character of the UTF-8 `text`.
    static bool Covers(TTF_Font* font, const std::string& text);

private:
    TTF_Font* Open(int which, int size, bool bold);
    bool m_ready = false;
    bool m_warned = false;
    bool m_missingWarned = false;
    std::map<std::tuple<int, int, bool>, TTF_Font*> m_fonts;
};
