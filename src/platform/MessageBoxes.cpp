#include "platform/MessageBoxes.h"

#include <iostream>

void StderrMessageBoxes::Show(const std::string& text)
{
    std::cerr << "[message] " << text << '\n';
}
