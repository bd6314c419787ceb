#include "platform/sdl/SdlMessageBoxes.h"

#include <SDL.h>

#include <iostream>

#include "data/TestIni.h"
#include "platform/sdl/PlayerTexts.h"

void SdlMessageBoxes::Show(const std::string& text)
{
    const std::string shown = ShownText(text);
    if (m_contentError.empty() && text.rfind(kInvalidArgumentText, 0) == 0)
        m_contentError = shown;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tesmar", shown.c_str(), m_parent) != 0) {
        std::cerr << "[message] " << shown << '\n';
        m_undelivered.push_back(shown);
    }
}

std::vector<std::string> SdlMessageBoxes::TakeUndelivered()
{
    std::vector<std::string> taken;
    taken.swap(m_undelivered);
    return taken;
}
