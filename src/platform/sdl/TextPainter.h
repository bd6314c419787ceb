#pragma once
// Writes the texts the game draws into an image onto a copy of its pixels,
// with SDL2_ttf. The game asks for "Arial"; every font name maps onto DejaVu
// Sans, which the game's packages bring along, and a text DejaVu cannot write
// onto the Chinese font fontconfig finds (FontSet.h).

#include "platform/sdl/FontSet.h"
#include <string>
#include <vector>

struct SDL_Surface;
struct SceneText;

class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws each text with its top-left corner at its pixel position.
    void Paint(SDL_Surface* target, const std::vector<SceneText>& texts);

private:
    FontSet m_fonts;
};
