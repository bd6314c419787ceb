#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/TextValues.h"

struct GameContext;

// The invalid-argument error of malformed list values and picture names.
// what() is the detail for modders: file, section and key (or path), value.
class InvalidArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The text the player sees for it.
inline constexpr const char* kInvalidArgumentText = "遇到不适当的参数。";

void LoadTestIni(GameContext& g, const std::string& path);
