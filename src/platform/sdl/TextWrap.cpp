#include "platform/sdl/TextWrap.h"

namespace {

// The byte length of the UTF-8 character at `i` and its code point.
size_t CharAt(const std::string& s, size_t i, char32_t& cp)
{
    const unsigned char c = s[i];
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) {
        cp = 0xFFFD;
        return 1;
    }
    cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return n;
}

bool Wide(char32_t cp)
{
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Chinese punctuation that closes: a line never starts with it.
bool Closing(char32_t cp)
{
    static const char32_t kClosing[] = {U'，', U'。', U'、', U'；', U'：', U'！', U'？', U'）', U'”', U'’', U'》', U'」'};
    for (char32_t c : kClosing)
        if (cp == c)
            return true;
    return false;
}

// The text in pieces a line may end after: a word with its trailing spaces,
// or one Chinese character with any closing punctuation after it.
std::vector<std::string> Pieces(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string current;
    char32_t previous = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t n = CharAt(text, i, cp);
        const bool afterSpace = previous == U' ' && cp != U' ';
        const bool aroundWide = (Wide(cp) || Wide(previous)) && !Closing(cp) && cp != U' ';
        if (!current.empty() && (afterSpace || aroundWide)) {
            pieces.push_back(current);
            current.clear();
        }
        current += text.substr(i, n);
        previous = cp;
        i += n;
    }
    if (!current.empty())
        pieces.push_back(current);
    return pieces;
}

std::string TrimEnd(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, double maxWidth,
                                  const std::function<double(const std::string&)>& width)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Lines the text already has stay lines.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string line;
        for (const std::string& piece : Pieces(para)) {
            const std::string longer = line + piece;
            if (!line.empty() && width(TrimEnd(longer)) > maxWidth) {
                lines.push_back(TrimEnd(line));
                line = piece;
            } else {
                line = longer;
            }
        }
        lines.push_back(TrimEnd(line));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}
