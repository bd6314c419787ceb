#pragma once
// The window's own layer over the scene: the pass and enemy counter, the card
// tooltip, the brief red sign of a refused press, notices (a screenshot's
// place), the pause notice, the Esc menu, the help page, the almanac and the
// error page.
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

// A first-pass hint: its words, the line that says how to hide it, and the
// scene point it points at.
struct OverlayHint {
    std::string text, dismiss;
    double anchorX = 0, anchorY = 0;
    double halfW = 0.5, halfH = 0.5;  // what it points at, around the point (scene units)
};

// One kind of the almanac's grid: its picture now (null: none), drawn black
// while the kind is not met.
struct OverlayAlmanacTile {
    SDL_Texture* picture = nullptr;
    bool silhouette = false;
    bool enemy = false;
};

struct OverlayAlmanac {
    std::string title, hint, close;
    std::vector<OverlayAlmanacTile> tiles;
    int selected = 0;
    // The chosen kind: its name, description and figures, one a line.
    std::string name, about;
    std::vector<std::string> figures;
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
    // The settings page: each row's label, and its slider's level in percent
    // (-1: the row has no slider).
    std::vector<std::string> settingLabels;
    std::vector<int> sliders;
    std::vector<std::string> helpLines;
    std::string almanacButton;              // the button by the collection panel; empty: not shown
    std::optional<OverlayHint> hint;
    std::string helpNote;                   // "F1: help", small at the foot; empty: not shown
    std::string skipNote;                   // during the opening: how to skip it
    std::optional<OverlayAlmanac> almanac;  // shown with the almanac screen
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
    void DrawAlmanac(const ViewTransform& view, const OverlayAlmanac& almanac);
    void DrawHint(const ViewTransform& view, const OverlayHint& hint);
    void DrawMenu(const ViewTransform& view, const OverlayContent& content);
    void DrawSettings(const ViewTransform& view, const OverlayContent& content);
    // A picture fitted into a box, its shape kept; black when a silhouette.
    void Picture(SDL_Texture* texture, const PixelBox& box, bool silhouette);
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
    std::vector<std::string> m_drawn;  // this frame's texts, in the order drawn
public:
    // Every text the last frame drew, in order: what the player was shown.
    const std::vector<std::string>& DrawnTexts() const { return m_drawn; }
};
