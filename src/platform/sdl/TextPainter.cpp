#include "platform/sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "draw/SceneModel.h"
#include "platform/sdl/PlayerTexts.h"

namespace {

constexpr int kArialWidth = 88;      // percent of DejaVu Sans's width
constexpr int kNarrowestWidth = 60;  // percent: never squeezed further than this

}  // namespace

TextPainter::TextPainter() = default;
TextPainter::~TextPainter() = default;

void TextPainter::Paint(SDL_Surface* target, const std::vector<SceneText>& texts)
{
    for (const SceneText& t : texts) {
        if (t.text.empty())
            continue;
        // The game's own words in a picture are the player's; numbers stay as they are.
        const std::string text = t.text == msg::kLoading ? Translate(msg::kLoading) : t.text;
        TTF_Font* font = m_fonts.For(text, t.size, false);
        if (!font)
            continue;
        const SDL_Color color{static_cast<Uint8>(std::clamp(t.red, 0, 255)),
                              static_cast<Uint8>(std::clamp(t.green, 0, 255)),
                              static_cast<Uint8>(std::clamp(t.blue, 0, 255)), 255};
        SDL_Surface* written = TTF_RenderUTF8_Blended(font, text.c_str(), color);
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
