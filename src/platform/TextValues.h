#pragma once
#include <cstdint>
#include <string>
#include <vector>

std::vector<std::string> SplitString(const std::string& text, char separator);
int32_t ReadInt(const std::string& text);   // leading blanks, sign, digits; 0 when none
float ReadFloat(const std::string& text);   // the C library's decimal reading; 0 when none
