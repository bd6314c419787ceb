// The almanac page: a grid of every kind, the chosen one large beside its
// name, description and figures.

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/AlmanacLayout.h"
#include "platform/sdl/GameOverlay.h"
#include "platform/sdl/OverlayColours.h"

using namespace overlay;

void GameOverlay::Picture(SDL_Texture* texture, const PixelBox& box, bool silhouette)
{
    int tw = 0, th = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0)
        return;
    const double k = std::min(box.w / tw, box.h / th);
    const SDL_FRect at{float(box.x + (box.w - tw * k) / 2), float(box.y + (box.h - th * k) / 2), float(tw * k),
                       float(th * k)};
    // The texture is the scene's own: its colour is put back as it was.
    Uint8 r = 255, g = 255, b = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    if (silhouette)
        SDL_SetTextureColorMod(texture, 0, 0, 0);
    SDL_RenderCopyF(m_renderer, texture, nullptr, &at);
    if (silhouette)
        SDL_SetTextureColorMod(texture, r, g, b);
}

void GameOverlay::DrawAlmanac(const ViewTransform& view, const OverlayAlmanac& a)
{
    const int n = int(a.tiles.size());
    const double line = AlmanacLine(view, n);
    const int size = std::max(10, int(line * 0.62));
    const PixelBox page = AlmanacPage(view, n);
    Panel(page);
    Line(a.title, page.x + line * 0.8, page.y + line * 0.5, size * 2, true, kGold);

    const PixelBox close = AlmanacClose(view, n);
    Fill(close, kItem);
    Line(a.close, close.x + close.w / 2, close.y + (close.h - Text(a.close, size, true, kWhite).h) / 2, size, true,
         kWhite, true);

    double gridBottom = page.y + line * 2.2;
    for (int i = 0; i < n; ++i) {
        const PixelBox t = AlmanacTile(view, i, n);
        Fill(t, i == a.selected ? kItemChosen : (a.tiles[i].enemy ? 0x402A24FF : kItem));
        const double pad = t.w * 0.08;
        Picture(a.tiles[i].picture, {t.x + pad, t.y + pad, t.w - 2 * pad, t.h - 2 * pad}, a.tiles[i].silhouette);
        if (!a.tiles[i].picture)  // a kind the pack drew no picture for
            Line("?", t.x + t.w / 2, t.y + t.h * 0.3, size * 2, true, kSoft, true);
        gridBottom = std::max(gridBottom, t.y + t.h);
    }

    // The chosen kind: its picture large on the left, its words on the right.
    const double top = gridBottom + line * 0.8;
    const double bottom = page.y + page.h - line * 1.6;
    const double side = std::clamp(bottom - top, line * 2.0, line * 7.0);
    if (a.selected >= 0 && a.selected < n) {
        const PixelBox big{page.x + line * 0.8, top, side, side};
        Fill(big, a.tiles[a.selected].enemy ? 0x402A24FF : kItem);
        Picture(a.tiles[a.selected].picture, {big.x + line * 0.3, big.y + line * 0.3, big.w - line * 0.6,
                                              big.h - line * 0.6},
                a.tiles[a.selected].silhouette);
    }
    const double x = page.x + line * 1.6 + side, w = page.x + page.w - line * 0.8 - x;
    double y = top;
    Line(a.name, x, y, size + 4, true, kGold);
    y += line * 1.3;
    for (const std::string& l : Wrapped(a.about, size, false, w)) {
        Line(l, x, y, size, false, kSoft);
        y += line;
    }
    y += line * 0.3;
    // The figures in columns, so a long list stays above the page's foot.
    const size_t columns = w > line * 24 ? 3 : 2;
    const size_t rows = (a.figures.size() + columns - 1) / columns;
    for (size_t i = 0; i < a.figures.size(); ++i)
        Line(a.figures[i], x + double(i / rows) * w / double(columns), y + line * double(i % rows), size, false,
             kWhite);
    Line(a.hint, page.x + page.w / 2, page.y + page.h - line * 1.2, size, false, kSoft, true);
}
