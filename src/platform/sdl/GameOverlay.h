#pragma once
// The window's own layer over the scene: the pass and enemy counter, the card
// tooltip, the brief red sign of a refused press, notices (a screenshot's
// place), the pause notice, the Esc menu, the help page and the error page.
// Drawn after the scene in the same view, never put into the scene model.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/FontSet.h"
#include "platform/sdl/OverlayLayout.h"
#include "platform/sdl/PauseMenu.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

struct OverlayFlash {
    double x = 0, y = 0, w = 0, h = 0;  // scene units, (x, y) the lower-left corner
    double strength = 1;                // 1 when it starts, fading to 0
};

struct OverlayTooltip {
    std::string title, price, about;
    double anchorX = 0, anchorY = 0;  // scene position of the card's upper-left corner
};

struct OverlayContent {
    std::string hud;                        // empty: not shown
    std::string speedLabel;                 // the fast-forward button's; empty: not shown
    bool speedUp = false;                   // faster than 1x: the button is lit
    std::optional<OverlayTooltip> tooltip;
    std::vector<OverlayFlash> flashes;
    std::vector<OverlayFlash> dimmed;       // cards that cannot be played now, drawn darker
    std::vector<std::string> notices;       // one line each, at the foot of the scene
    PauseMenu::Screen screen = PauseMenu::Screen::Playing;
    int selected = 0;
    std::vector<std::string> menuLabels;
    std::vector<std::string> helpLines;
    std::string errorText;                  // non-empty: the error page with its button
    std::string button;                     // the error page's button: Quit, or OK for a message
};

class GameOverlay {
public:
    explicit GameOverlay(SDL_Renderer* renderer);
    ~GameOverlay();
    GameOverlay(const GameOverlay&) = delete;
    GameOverlay& operator=(const GameOverlay&) = delete;

    void Draw(const ViewTransform& view, int pixelWidth, int pixelHeight, const OverlayContent& content);

private:
    struct Written {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    void DrawPages(const ViewTransform& view, int pixelWidth, int pixelHeight, const OverlayContent& content);
    const Written& Text(const std::string& text, int size, bool bold, unsigned colour);
    // The text in lines no wider than `maxWidth` pixels.
    std::vector<std::string> Wrapped(const std::string& text, int size, bool bold, double maxWidth);
    // Draws a line of text with its top-left (or top-centre) at a pixel; returns its width.
    int Line(const std::string& text, double x, double y, int size, bool bold, unsigned colour, bool centre = false);
    void Fill(const PixelBox& box, unsigned rgba);
    void Panel(const PixelBox& box);

    SDL_Renderer* m_renderer;
    FontSet m_fonts;
    std::map<std::tuple<std::string, int, bool, unsigned>, Written> m_texts;
};
