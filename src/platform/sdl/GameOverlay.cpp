/*
 * Paints the window's own layer from back to front: the pieces shown during play, then a page or
 * the error page, then the notices on top. Draw empties the list of drawn texts and calls
 * DrawPages, whose blend mode the later fills depend on. Text renders a string once and caches its
 * texture; Line draws from that cache and notes the string, while Wrapped breaks long texts into
 * lines by measuring them. Positions in scene units pass through the view, which turns y over,
 * since pixel rows grow downwards.
 */
#include "platform/sdl/GameOverlay.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/AlmanacLayout.h"
#include "platform/sdl/Backdrop.h"
#include "platform/sdl/OverlayColours.h"
#include "platform/sdl/PlayerTexts.h"
#include "platform/sdl/TextWrap.h"

namespace {

using namespace overlay;

// The bytes run red, green, blue, alpha from the top: 0xC8B47A60 is 200, 180, 122 with alpha 96.
SDL_Color Colour(unsigned rgba)
{
    return SDL_Color{Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), Uint8(rgba)};
}

SDL_FRect Rect(const PixelBox& b)
{
    return SDL_FRect{float(b.x), float(b.y), float(b.w), float(b.h)};
}

}  // namespace

GameOverlay::GameOverlay(SDL_Renderer* renderer) : m_renderer(renderer) {}

// The renderer is only borrowed and must outlive this object, because the cached textures are
// destroyed here.
GameOverlay::~GameOverlay()
{
    for (auto& [key, w] : m_texts)
        if (w.texture)
            SDL_DestroyTexture(w.texture);
}

// Looks the text up by its words, size, weight and colour, and renders it on a miss. An empty text
// or a failure gives a Written without a texture. The reference lasts only until a later miss
// empties the cache, so read the sizes before asking for a different text.
const GameOverlay::Written& GameOverlay::Text(const std::string& text, int size, bool bold, unsigned colour)
{
    static const Written none;
    const auto key = std::make_tuple(text, size, bold, colour);
    if (auto it = m_texts.find(key); it != m_texts.end())
        return it->second;
    // Checked only on a miss: the one that finds 257 entries drops them all, and texts still in
    // use are rendered again when next asked for.
    if (m_texts.size() > 256) {
        // Texts change (counters, notices): keep the cache from growing without end.
        for (auto& [k, w] : m_texts)
            if (w.texture)
                SDL_DestroyTexture(w.texture);
        m_texts.clear();
    }
    TTF_Font* font = m_fonts.For(text, size, bold);
    if (!font || text.empty())
        return none;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), Colour(colour));
    if (!s)
        return none;
    Written w;
    w.texture = SDL_CreateTextureFromSurface(m_renderer, s);
    w.w = s->w;
    w.h = s->h;
    SDL_FreeSurface(s);
    return m_texts[key] = w;
}

std::vector<std::string> GameOverlay::Wrapped(const std::string& text, int size, bool bold, double maxWidth)
{
    TTF_Font* font = m_fonts.For(text, size, bold);
    return WrapText(text, maxWidth, [font](const std::string& piece) {
        int w = 0, h = 0;
        if (font)
            TTF_SizeUTF8(font, piece.c_str(), &w, &h);
        return double(w);
    });
}

int GameOverlay::Line(const std::string& text, double x, double y, int size, bool bold, unsigned colour, bool centre)
{
    const Written& w = Text(text, size, bold, colour);
    if (!w.texture)
        return 0;
    // Entered only when there is a texture, so a text that could not be rendered is not reported
    // as shown.
    m_drawn.push_back(text);
    const SDL_FRect at{float(centre ? x - w.w / 2.0 : x), float(y), float(w.w), float(w.h)};
    SDL_RenderCopyF(m_renderer, w.texture, nullptr, &at);
    return w.w;
}

void GameOverlay::Fill(const PixelBox& box, unsigned rgba)
{
    const SDL_Color c = Colour(rgba);
    // The alpha takes effect only under SDL_BLENDMODE_BLEND, which DrawPages sets at the start of
    // the frame.
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect r = Rect(box);
    SDL_RenderFillRectF(m_renderer, &r);
}

void GameOverlay::Panel(const PixelBox& box)
{
    Fill(box, kPanelFill);
    const SDL_Color c = Colour(kPanelLine);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    // Two outlines, the second a pixel further in, make a border two pixels thick.
    for (int i = 0; i < 2; ++i) {
        const SDL_FRect r{float(box.x + i), float(box.y + i), float(box.w - 2 * i), float(box.h - 2 * i)};
        SDL_RenderDrawRectF(m_renderer, &r);
    }
}

void GameOverlay::Draw(const ViewTransform& view, int pixelWidth, int pixelHeight, const OverlayContent& c)
{
    m_drawn.clear();
    DrawPages(view, pixelWidth, pixelHeight, c);
    // Notices stay readable over every page.
    const double line = overlay::LineHeight(view);
    const int size = std::max(10, int(line * 0.62));
    const PixelBox scene{view.PixelX(backdrop::kX1), view.PixelY(backdrop::kY2),
                         view.PixelX(backdrop::kX2) - view.PixelX(backdrop::kX1),
                         view.PixelY(backdrop::kY1) - view.PixelY(backdrop::kY2)};
    // The newest at the foot; a long one in as many lines as the scene's width needs.
    double bottom = scene.y + scene.h - line * 0.3;
    // The list is walked from its end, and `bottom` moves up past each panel drawn.
    for (size_t i = 0; i < c.notices.size(); ++i) {
        // A word longer than the scene is wide (a file's path) cannot be
        // broken: its notice is written smaller until it fits.
        const double room = scene.w * 0.92 - line * 0.8;
        int noticeSize = size, widest = 0;
        std::vector<std::string> lines;
        for (;;) {
            lines = Wrapped(c.notices[c.notices.size() - 1 - i], noticeSize, false, room);
            widest = 0;
            for (const std::string& l : lines)
                widest = std::max(widest, Text(l, noticeSize, false, kWhite).w);
            if (widest <= room || noticeSize <= 10)
                break;
            // Size 24 goes to 21, 18, 16, 14, 12 and 10. At 10 the loop ends even if the text is
            // still too wide, which keeps it finite.
            noticeSize = std::max(10, int(noticeSize * 0.9));
        }
        const int size = noticeSize;
        // Rows keep the full line height even when the text is smaller, and each text is centred
        // in its row. The extra 0.1 is split between top and bottom.
        const double h = line * (lines.size() + 0.1);
        const PixelBox b{scene.x + (scene.w - widest) / 2 - line * 0.4, bottom - h, widest + line * 0.8, h};
        Panel(b);
        for (size_t k = 0; k < lines.size(); ++k)
            Line(lines[k], b.x + line * 0.4, b.y + line * (0.05 + k) + (line - Text(lines[k], size, false, kWhite).h) / 2,
                 size, false, kWhite);
        bottom = b.y - line * 0.2;
    }

}

void GameOverlay::DrawPages(const ViewTransform& view, int pixelWidth, int pixelHeight, const OverlayContent& c)
{
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    const double line = overlay::LineHeight(view);
    const int size = std::max(10, int(line * 0.62));
    const int big = size * 3;
    const PixelBox scene{view.PixelX(backdrop::kX1), view.PixelY(backdrop::kY2),
                         view.PixelX(backdrop::kX2) - view.PixelX(backdrop::kX1),
                         view.PixelY(backdrop::kY1) - view.PixelY(backdrop::kY2)};
    const PixelBox window{0, 0, double(pixelWidth), double(pixelHeight)};

    // A box's y is its lower edge in the scene, so y + h is passed to get the pixel row of its
    // top.
    for (const OverlayFlash& d : c.dimmed)
        Fill({view.PixelX(d.x), view.PixelY(d.y + d.h), d.w * view.scale, d.h * view.scale}, 0x0000008C);

    // The red sign of a refused press: a flash over the card or the cell, fading.
    for (const OverlayFlash& f : c.flashes) {
        const double a = std::clamp(f.strength, 0.0, 1.0);
        const PixelBox b{view.PixelX(f.x), view.PixelY(f.y + f.h), f.w * view.scale, f.h * view.scale};
        // The colour's own alpha is masked off and the fading one put in. At strength 0.5 the fill
        // has alpha 55 and the outline 127. The clamp above keeps the number from spilling into
        // the colour bytes.
        Fill(b, (kRefusal & 0xFFFFFF00u) | unsigned(110 * a));
        const SDL_Color r = Colour(kRefusal);
        SDL_SetRenderDrawColor(m_renderer, r.r, r.g, r.b, Uint8(255 * a));
        for (int i = 0; i < 3; ++i) {
            const SDL_FRect e{float(b.x + i), float(b.y + i), float(b.w - 2 * i), float(b.h - 2 * i)};
            SDL_RenderDrawRectF(m_renderer, &e);
        }
    }

    if (!c.almanacButton.empty() && c.screen == PauseMenu::Screen::Playing) {
        const PixelBox b = overlay::AlmanacButton(view);
        Panel(b);
        const Written& w = Text(c.almanacButton, size, true, kWhite);
        Line(c.almanacButton, b.x + b.w / 2, b.y + (b.h - w.h) / 2, size, true, kWhite, true);
    }
    if (!c.speedLabel.empty()) {
        const PixelBox b = overlay::SpeedButton(view);
        Panel(b);
        // Inset by two pixels so the panel's border stays visible round the lit area.
        if (c.speedUp)
            Fill({b.x + 2, b.y + 2, b.w - 4, b.h - 4}, 0xC8B47A60);
        const Written& w = Text(c.speedLabel, size, true, c.speedUp ? kGold : kWhite);
        Line(c.speedLabel, b.x + b.w / 2, b.y + (b.h - w.h) / 2, size, true, c.speedUp ? kGold : kWhite, true);
    }
    if (!c.hud.empty()) {
        // Measured first, because the counter's box is laid out from the text's width and from
        // whether the speed button is shown.
        const Written& w = Text(c.hud, size, true, kWhite);
        const PixelBox b = overlay::CounterBox(view, w.w, !c.speedLabel.empty());
        Panel(b);
        Line(c.hud, b.x + line * 0.4, b.y + (b.h - w.h) / 2, size, true, kWhite);
    }

    // These belong to play alone. The counter, the speed button and the tooltip are drawn whatever
    // the screen, and a page's dimming then covers them.
    if (c.screen == PauseMenu::Screen::Playing) {
        if (c.hint)
            DrawHint(view, *c.hint);
        if (!c.helpNote.empty())
            Line(c.helpNote, scene.x + line * 0.4, scene.y + scene.h - line * 1.0, std::max(10, size - 2), false,
                 kSoft);
        if (!c.skipNote.empty()) {
            // Drawn by the window over the opening's pictures, whole and readable at any size.
            const Written& w = Text(c.skipNote, size + 2, true, kWhite);
            const PixelBox b{scene.x + (scene.w - w.w) / 2 - line * 0.4, scene.y + scene.h - line * 1.8,
                             w.w + line * 0.8, line * 1.2};
            Panel(b);
            Line(c.skipNote, b.x + line * 0.4, b.y + (b.h - w.h) / 2, size + 2, true, kWhite);
        }
    }

    if (c.tooltip) {
        const OverlayTooltip& t = *c.tooltip;
        const int wTitle = Text(t.title, size, true, kGold).w;
        const int wPrice = Text(t.price, size, false, kWhite).w;
        // A long description in lines, the tooltip never wider than the window.
        const std::vector<std::string> about =
            t.about.empty() ? std::vector<std::string>{}
                            : Wrapped(t.about, size, false, std::min(line * 18, window.w - line * 1.2));
        int wAbout = 0;
        for (const std::string& l : about)
            wAbout = std::max(wAbout, Text(l, size, false, kSoft).w);
        // Title and price take the two fixed rows. With three description lines and a line height
        // of 40 the box is 5 * 40 + 16 = 216 high.
        const double rows = 2 + about.size();
        const double w = std::max({wTitle, wPrice, wAbout}) + line * 0.8, h = rows * line + line * 0.4;
        // Below the card when there is room (the bar is at the top), else above it.
        double x = view.PixelX(t.anchorX), y = view.PixelY(t.anchorY) + line * 0.2;
        // Slides the box back inside the window: 400 wide at x 1700 in a window of 1920, it moves
        // to 1520. The inner max keeps the upper bound from falling below the lower one, which
        // std::clamp does not allow; a box larger than the window starts at its edge.
        x = std::clamp(x, window.x, std::max(window.x, window.w - w));
        y = std::clamp(y, window.y, std::max(window.y, window.h - h));
        Panel({x, y, w, h});
        Line(t.title, x + line * 0.4, y + line * 0.2, size, true, kGold);
        Line(t.price, x + line * 0.4, y + line * 1.2, size, false, kWhite);
        for (size_t i = 0; i < about.size(); ++i)
            Line(about[i], x + line * 0.4, y + line * (2.2 + i), size, false, kSoft);
    }

    // The error page takes the place of any other: the return below skips the switch, though Draw
    // still adds the notices.
    if (!c.errorText.empty()) {
        Fill(window, 0x000000C0);
        // The message in lines, as it came (it names the file, line, section and key).
        const std::vector<std::string> lines = Wrapped(c.errorText, size, false, scene.w * 0.9);
        const double top = scene.y + line * 2;
        Line("Tesmar", scene.x + scene.w / 2, top, size * 2, true, kGold, true);
        for (size_t i = 0; i < lines.size(); ++i)
            Line(lines[i], scene.x + scene.w / 2, top + line * (3 + i * 1.2), size, false, kWhite, true);
        const PixelBox q = overlay::QuitButton(view);
        Panel(q);
        Line(c.button, q.x + q.w / 2, q.y + (q.h - Text(c.button, size, true, kWhite).h) / 2, size, true, kWhite, true);
        return;
    }

    switch (c.screen) {
    case PauseMenu::Screen::Playing:
        break;
    case PauseMenu::Screen::Almanac:
        Fill(window, kDim);
        // Without almanac content the window is only dimmed.
        if (c.almanac)
            DrawAlmanac(view, *c.almanac);
        break;
    case PauseMenu::Screen::Paused: {
        Fill(window, kDim);
        const double y = scene.y + scene.h * 0.38;
        Line(TR("Paused"), scene.x + scene.w / 2, y, big, true, kGold, true);
        Line(TR("Press P or Space to resume, Esc for the menu"), scene.x + scene.w / 2, y + big * 1.4, size, false,
             kWhite, true);
        break;
    }
    case PauseMenu::Screen::Menu:
        Fill(window, kDim);
        DrawMenu(view, c);
        break;
    case PauseMenu::Screen::Settings:
        Fill(window, kDim);
        DrawSettings(view, c);
        break;
    case PauseMenu::Screen::Help: {
        Fill(window, kDim);
        // The first line is the heading; a line too long for the page goes on
        // in the next. At a large interface size the page's lines grow only
        // as far as the whole page still fits the scene.
        struct HelpRow {
            std::string text;
            bool heading;
        };
        std::vector<HelpRow> rows;
        double pageLine = line, w = 0, h = 0;
        // Each pass wraps everything again, because the text size and the page width both follow
        // pageLine. With 20 rows and a scene 800 high, a line of 40 gives 22 * 40 * 1.05 = 924;
        // two cuts of 8% bring that to about 782, under the limit of 784. The loop also ends once
        // pageLine is 10 or less, whether the page fits or not.
        for (;;) {
            const int pageSize = std::max(10, int(pageLine * 0.62));
            w = std::min(scene.w * 0.9, pageLine * 34);
            rows.clear();
            for (size_t i = 0; i < c.helpLines.size(); ++i)
                for (const std::string& l :
                     Wrapped(c.helpLines[i], i == 0 ? pageSize + 2 : pageSize, i == 0, w - pageLine * 1.6))
                    rows.push_back({l, i == 0});
            // The two extra rows leave room above and below the text.
            h = (rows.size() + 2) * pageLine * 1.05;
            if (h <= scene.h * 0.98 || pageLine <= 10)
                break;
            pageLine *= 0.92;
        }
        // These hide the outer names, so the page is drawn with the measurements the loop ended on
        // and not with the window's line height.
        const double line = pageLine;
        const int size = std::max(10, int(line * 0.62));
        const PixelBox b{scene.x + (scene.w - w) / 2, scene.y + (scene.h - h) / 2, w, h};
        Panel(b);
        for (size_t i = 0; i < rows.size(); ++i)
            Line(rows[i].text, b.x + line * 0.8, b.y + line * (0.6 + i * 1.05), rows[i].heading ? size + 2 : size,
                 rows[i].heading, rows[i].heading ? kGold : kWhite);
        break;
    }
    }
}
