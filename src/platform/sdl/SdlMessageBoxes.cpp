#include "platform/sdl/SdlMessageBoxes.h"

#include <SDL.h>

#include <iostream>

void SdlMessageBoxes::Show(const std::string& text)
{
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tesmar", text.c_str(), m_parent) != 0)
        std::cerr << "[message] " << text << '\n';
}
