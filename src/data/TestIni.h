#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>
class CKivDlg;

// The invalid-argument error of malformed list values and picture names.
// what() is the detail for modders: file, section and key (or path), value.
class InvalidArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The text the player sees for it.
inline constexpr const char* kInvalidArgumentText = "遇到不适当的参数。";

std::vector<std::string> SplitString(const std::string& text, char separator);
int32_t ReadInt(const std::string& text);   // leading blanks, sign, digits; 0 when none
float ReadFloat(const std::string& text);   // the C library's decimal reading; 0 when none
void LoadTestIni(CKivDlg& dlg, const std::string& path);
