#pragma once
// Writes the texts the game draws into an image onto a copy of its pixels,
// with SDL2_ttf. The game asks for "Arial"; every font name maps onto DejaVu
// Sans, which the game's packages bring along.

#include <map>
#include <string>
#include <vector>

struct SDL_Surface;
struct SceneText;
typedef struct _TTF_Font TTF_Font;

class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws each text with its top-left corner at its pixel position.
    void Paint(SDL_Surface* target, const std::vector<SceneText>& texts);
    static std::string FontFileFor(const std::string& fontName);

private:
    TTF_Font* Font(const std::string& name, int size);
    bool m_ready = false;
    bool m_warned = false;
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
};
