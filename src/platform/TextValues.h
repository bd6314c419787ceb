#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitString(const std::string& text, char separator);
// The pieces SplitString would list, one at a time and without copies, so a
// list of any length costs no memory of its own.
template <typename Take>
void ForEachPiece(std::string_view text, char separator, Take&& take)
{
    for (size_t start = 0;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            take(text.substr(start));
            return;
        }
        take(text.substr(start, at - start));
        start = at + 1;
    }
}
size_t CountPieces(std::string_view text, char separator);
int32_t ReadInt(std::string_view text);     // leading blanks, sign, digits; 0 when none
float ReadFloat(const std::string& text);   // the C library's decimal reading; 0 when none
// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text);
