// Placeholder: filled in by the windowed game's work.
#include "main/WindowedGame.h"

#include <iostream>

int RunWindowedGame(const std::string&, const std::optional<std::string>&)
{
    std::cerr << "tesmar: the game window is not built yet; use --headless\n";
    return 2;
}
