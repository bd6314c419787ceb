// The game's readings of the values its files hold: whole numbers, decimals
// and '_'- or ','-separated lists, read the same way by every reader.
#include "platform/TextValues.h"

#include <clocale>
#include <cstdlib>
#include <limits>
#include <locale.h>

std::vector<std::string> SplitString(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

size_t CountPieces(std::string_view text, char separator)
{
    size_t n = 1;
    for (char c : text)
        n += c == separator;
    return n;
}

int32_t ReadInt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Out of range saturates, as the C library's 32-bit reading does; the
    // accumulator stops growing once it is past the limit, so nothing overflows.
    int64_t v = 0;
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (v <= limit)
            v = v * 10 + (text[i] - '0');
    if (negative)
        return v >= limit ? std::numeric_limits<int32_t>::min() : static_cast<int32_t>(-v);
    return v >= limit ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(v);
}

float ReadFloat(const std::string& text)
{
    // The "C" locale whatever the process's locale, so 1.5 never reads as 1.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return static_cast<float>(strtod_l(text.c_str(), nullptr, cLocale));
}

bool IsUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + extra >= text.size() + (extra == 0))
            return false;
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static const uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}
