/*
 * Maps script key names to virtual-key codes and back. Upper and lower case letters share a code,
 * so both "q" and "Q" give 0x51, which comes back as "q".
 */
#include "main/GameInput.h"

#include <cctype>

std::optional<int> KeyCodeOfName(const std::string& name)
{
    if (name == "enter")
        return 0x0D;
    if (name == "escape")
        return 0x1B;
    if (name == "delete")
        return 0x2E;
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    // Digits and space end here too, although KeyMessage gives them codes.
    return std::nullopt;
}

std::string KeyNameOfCode(int code)
{
    switch (code) {
    case 0x0D: return "enter";
    case 0x1B: return "escape";
    case 0x2E: return "delete";
    default: break;
    }
    if (code >= 'A' && code <= 'Z')
        return std::string(1, static_cast<char>(code - 'A' + 'a'));
    return {};
}
