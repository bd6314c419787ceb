#include "platform/sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <iostream>

#include "draw/SceneModel.h"

namespace {

const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kArialWidth = 88;      // percent of DejaVu Sans's width
constexpr int kNarrowestWidth = 60;  // percent: never squeezed further than this

}  // namespace

TextPainter::TextPainter()
{
    m_ready = TTF_Init() == 0;
}

TextPainter::~TextPainter()
{
    for (auto& [key, font] : m_fonts)
        if (font)
            TTF_CloseFont(font);
    if (m_ready)
        TTF_Quit();
}

std::string TextPainter::FontFileFor(const std::string&)
{
    return kDejaVuSans;
}

TTF_Font* TextPainter::Font(const std::string& name, int size)
{
    size = std::clamp(size, 1, 400);
    const auto key = std::make_pair(FontFileFor(name), size);
    if (auto it = m_fonts.find(key); it != m_fonts.end())
        return it->second;
    TTF_Font* font = m_ready ? TTF_OpenFont(key.first.c_str(), size) : nullptr;
    if (!font && !m_warned) {
        m_warned = true;
        std::cerr << "tesmar: cannot open the font " << key.first << " (" << TTF_GetError()
                  << "); texts in pictures are not shown. Install fonts-dejavu-core.\n";
    }
    m_fonts[key] = font;
    return font;
}

void TextPainter::Paint(SDL_Surface* target, const std::vector<SceneText>& texts)
{
    for (const SceneText& t : texts) {
        if (t.text.empty())
            continue;
        TTF_Font* font = Font(t.font, t.size);
        if (!font)
            continue;
        const SDL_Color color{static_cast<Uint8>(std::clamp(t.red, 0, 255)),
                              static_cast<Uint8>(std::clamp(t.green, 0, 255)),
                              static_cast<Uint8>(std::clamp(t.blue, 0, 255)), 255};
        SDL_Surface* written = TTF_RenderUTF8_Blended(font, t.text.c_str(), color);
        if (!written)
            continue;
        SDL_SetSurfaceBlendMode(written, SDL_BLENDMODE_BLEND);
        // The game lays its texts out for Arial, which runs narrower than the
        // DejaVu Sans standing in for it: draw a little narrower, and narrower
        // still (within reason) when the text would run off the picture.
        int width = written->w * kArialWidth / 100;
        const int room = target->w - t.x;
        if (width > room && room * 100 >= written->w * kNarrowestWidth)
            width = room;
        SDL_Rect at{t.x, t.y, std::max(width, 1), written->h};
        SDL_BlitScaled(written, nullptr, target, &at);
        SDL_FreeSurface(written);
    }
}
