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
