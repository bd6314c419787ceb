// A first-pass hint: a box of words beside its point, a line to the point and
// a ring around it.

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/GameOverlay.h"
#include "platform/sdl/OverlayColours.h"

using namespace overlay;

// The line and the ring are drawn before the panel, so the box lies over any stroke it meets.
void GameOverlay::DrawHint(const ViewTransform& view, const OverlayHint& h)
{
    const double line = LineHeight(view);
    const int size = std::max(10, int(line * 0.62));
    const PixelBox b = HintBox(view, h.anchorX, h.anchorY);
    const double ax = view.PixelX(h.anchorX), ay = view.PixelY(h.anchorY);
    SDL_SetRenderDrawColor(m_renderer, 0xFF, 0xD7, 0x5A, 0xFF);
    // Clamping the anchor into the box gives the box's nearest point, so an anchor straight above
    // it gets a vertical line.
    const double bx = std::clamp(ax, b.x, b.x + b.w), by = std::clamp(ay, b.y, b.y + b.h);
    for (int d = -1; d <= 1; ++d)
        SDL_RenderDrawLineF(m_renderer, float(ax + d), float(ay), float(bx + d), float(by));
    const double r = line * 0.5;
    // Each pass insets the outline by one pixel a side, making a square frame three pixels thick.
    for (int i = 0; i < 3; ++i) {
        const SDL_FRect ring{float(ax - r + i), float(ay - r + i), float(2 * (r - i)), float(2 * (r - i))};
        SDL_RenderDrawRectF(m_renderer, &ring);
    }
    Panel(b);
    const std::vector<std::string> lines = Wrapped(h.text, size, true, b.w - line * 0.8);
    // Only two wrapped lines are drawn, at 0.3 and 1.3 line heights, clear of the dismissal words
    // at 2.2.
    for (size_t i = 0; i < lines.size() && i < 2; ++i)
        Line(lines[i], b.x + line * 0.4, b.y + line * (0.3 + i), size, true, kGold);
    Line(h.dismiss, b.x + line * 0.4, b.y + line * 2.2, std::max(10, size - 2), false, kSoft);
}
