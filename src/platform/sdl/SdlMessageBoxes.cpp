/*
 * Echoes each message to standard error and queues it, except the first text beginning with
 * kInvalidArgumentText, which is held apart; later ones are queued like the rest.
 */
#include "platform/sdl/SdlMessageBoxes.h"

#include <iostream>

#include "data/TestIni.h"
#include "platform/sdl/PlayerTexts.h"

void SdlMessageBoxes::Show(const std::string& text)
{
    std::cerr << "[message] " << ShownText(text) << '\n';
    if (m_contentError.empty() && text.rfind(kInvalidArgumentText, 0) == 0) {
        m_contentError = text;
        return;
    }
    m_undelivered.push_back(text);
}

std::vector<std::string> SdlMessageBoxes::TakeUndelivered()
{
    std::vector<std::string> taken;
    taken.swap(m_undelivered);
    return taken;
}
