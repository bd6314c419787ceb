#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace {

const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
std::map<std::pair<bool, int>, TTF_Font*> g_fonts;

TTF_Font* Font(bool bold, int size)
{
    auto key = std::make_pair(bold, size);
    if (auto it = g_fonts.find(key); it != g_fonts.end())
        return it->second;
    TTF_Font* f = TTF_OpenFont(bold ? kSansBold : kSans, size);
    g_fonts[key] = f;
    return f;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

bool StartText(std::string& error)
{
    if (TTF_Init() != 0) {
        error = TTF_GetError();
        return false;
    }
    if (!Font(true, 12)) {
        error = std::string("cannot open ") + kSansBold + " (install fonts-dejavu-core)";
        return false;
    }
    return true;
}

void StopText()
{
    for (auto& [k, f] : g_fonts)
        if (f)
            TTF_CloseFont(f);
    g_fonts.clear();
    TTF_Quit();
}

Canvas::Canvas(int width, int height, Rgba fill) : m_w(width), m_h(height), m_px(size_t(width) * height, fill)
{
}

void Canvas::Blend(int x, int y, Rgba c, float coverage)
{
    if (x < 0 || y < 0 || x >= m_w || y >= m_h)
        return;
    const float sa = c.a / 255.0f * Clamp01(coverage);
    if (sa <= 0)
        return;
    Rgba& d = m_px[size_t(y) * m_w + x];
    const float da = d.a / 255.0f;
    const float oa = sa + da * (1 - sa);
    if (oa <= 0)
        return;
    auto ch = [&](uint8_t s, uint8_t dd) {
        return static_cast<uint8_t>(std::lround((s * sa + dd * da * (1 - sa)) / oa));
    };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255))};
}

template <class Coverage>
void Canvas::Shape(float x0, float y0, float x1, float y1, Rgba c, Coverage coverage)
{
    const int ix0 = std::max(0, int(std::floor(x0)) - 1), iy0 = std::max(0, int(std::floor(y0)) - 1);
    const int ix1 = std::min(m_w - 1, int(std::ceil(x1)) + 1), iy1 = std::min(m_h - 1, int(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            // Signed distance (negative inside) gives a one-pixel soft edge.
            const float d = coverage(x + 0.5f, y + 0.5f);
            const float cov = Clamp01(0.5f - d);
            if (cov > 0)
                Blend(x, y, c, cov);
        }
}

void Canvas::Fill(Rgba c)
{
    std::fill(m_px.begin(), m_px.end(), c);
}

void Canvas::VGradient(float y0, float y1, Rgba top, Rgba bottom)
{
    for (int y = 0; y < m_h; ++y) {
        const float t = y1 > y0 ? Clamp01((y - y0) / (y1 - y0)) : 0;
        const Rgba c = Mix(top, bottom, t);
        for (int x = 0; x < m_w; ++x)
            Blend(x, y, c);
    }
}

void Canvas::RadialGlow(float cx, float cy, float r, Rgba inner)
{
    Shape(cx - r, cy - r, cx + r, cy + r, inner, [&](float x, float y) {
        const float d = std::hypot(x - cx, y - cy) / r;
        return d >= 1 ? 1.0f : 0.5f - (1 - d) * (1 - d);
    });
}

void Canvas::Rect(float x, float y, float w, float h, Rgba c)
{
    RoundRect(x, y, w, h, 0, c);
}

void Canvas::RoundRect(float x, float y, float w, float h, float r, Rgba c)
{
    r = std::min({r, w / 2, h / 2});
    const float cx = x + w / 2, cy = y + h / 2;
    Shape(x, y, x + w, y + h, c, [=](float px, float py) {
        const float qx = std::fabs(px - cx) - (w / 2 - r), qy = std::fabs(py - cy) - (h / 2 - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

void Canvas::RoundRectOutlined(float x, float y, float w, float h, float r, Rgba fill, Rgba line, float width)
{
    RoundRect(x, y, w, h, r, line);
    RoundRect(x + width, y + width, w - 2 * width, h - 2 * width, std::max(0.0f, r - width), fill);
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Rgba c)
{
    Shape(cx - rx, cy - ry, cx + rx, cy + ry, c, [=](float px, float py) {
        const float nx = (px - cx) / rx, ny = (py - cy) / ry;
        const float k = std::sqrt(nx * nx + ny * ny);
        return (k - 1) * std::min(rx, ry);
    });
}

void Canvas::EllipseOutlined(float cx, float cy, float rx, float ry, Rgba fill, Rgba line, float width)
{
    Ellipse(cx, cy, rx + width, ry + width, line);
    Ellipse(cx, cy, rx, ry, fill);
}

void Canvas::Line(float x1, float y1, float x2, float y2, float width, Rgba c)
{
    const float r = width / 2;
    const float dx = x2 - x1, dy = y2 - y1, len2 = std::max(dx * dx + dy * dy, 1e-6f);
    Shape(std::min(x1, x2) - r, std::min(y1, y2) - r, std::max(x1, x2) + r, std::max(y1, y2) + r, c,
          [=](float px, float py) {
              const float t = Clamp01(((px - x1) * dx + (py - y1) * dy) / len2);
              return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy)) - r;
          });
}

void Canvas::Polygon(const std::vector<Pt>& pts, Rgba c)
{
    if (pts.size() < 3)
        return;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const Pt& p : pts)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    Shape(x0, y0, x1, y1, c, [&](float px, float py) {
        bool inside = false;
        float best = 1e9f;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Pt a = pts[j], b = pts[i];
            if ((b.y > py) != (a.y > py) && px < (a.x - b.x) * (py - b.y) / (a.y - b.y) + b.x)
                inside = !inside;
            const float dx = a.x - b.x, dy = a.y - b.y, len2 = std::max(dx * dx + dy * dy, 1e-6f);
            const float t = Clamp01(((px - b.x) * dx + (py - b.y) * dy) / len2);
            best = std::min(best, std::hypot(px - (b.x + t * dx), py - (b.y + t * dy)));
        }
        return inside ? -best : best;
    });
}

void Canvas::PolygonOutlined(const std::vector<Pt>& pts, Rgba fill, Rgba line, float width)
{
    Polygon(pts, fill);
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        Line(pts[j].x, pts[j].y, pts[i].x, pts[i].y, width, line);
}

void Canvas::Text(const std::string& text, float x, float y, int size, Rgba c, bool bold, bool centre, int outline,
                  Rgba outlineColour)
{
    TTF_Font* font = Font(bold, std::max(size, 4));
    if (!font || text.empty())
        return;
    // Rendered once; the outline is the same coverage stamped around it.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s)
        return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba)
        return;
    const int left = int(std::lround(centre ? x - rgba->w / 2.0f : x));
    const int top = int(std::lround(y));
    auto stamp = [&](Rgba colour, int ox, int oy) {
        for (int yy = 0; yy < rgba->h; ++yy) {
            const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + yy * rgba->pitch;
            for (int xx = 0; xx < rgba->w; ++xx) {
                const uint8_t a = row[xx * 4 + 3];
                if (a)
                    Blend(left + xx + ox, top + yy + oy, colour, a / 255.0f);
            }
        }
    };
    for (int oy = -outline; oy <= outline; ++oy)
        for (int ox = -outline; ox <= outline; ++ox)
            if ((ox || oy) && ox * ox + oy * oy <= outline * outline + 1)
                stamp(outlineColour, ox, oy);
    stamp(c, 0, 0);
    SDL_FreeSurface(rgba);
}

void Canvas::Tint(Rgba c, float t)
{
    for (Rgba& p : m_px) {
        const uint8_t a = p.a;
        p = Mix(p, c, t);
        p.a = a;
    }
}

void Canvas::Draw(const Canvas& other, int x, int y)
{
    for (int yy = 0; yy < other.m_h; ++yy)
        for (int xx = 0; xx < other.m_w; ++xx)
            Blend(x + xx, y + yy, other.Get(xx, yy));
}

namespace {

SDL_Surface* ToSurface(const std::vector<Rgba>& px, int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, px.data() + size_t(y) * w, size_t(w) * 4);
    return s;
}

}  // namespace

bool Canvas::SavePng(const std::string& path) const
{
    SDL_Surface* s = ToSurface(m_px, m_w, m_h);
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool Canvas::SaveJpg(const std::string& path, int quality) const
{
    // JPEG has no alpha: flatten onto black first.
    std::vector<Rgba> flat(m_px);
    for (Rgba& p : flat) {
        const float a = p.a / 255.0f;
        p = {uint8_t(p.r * a), uint8_t(p.g * a), uint8_t(p.b * a), 255};
    }
    SDL_Surface* s = ToSurface(flat, m_w, m_h);
    const bool ok = s && IMG_SaveJPG(s, path.c_str(), quality) == 0;
    SDL_FreeSurface(s);
    return ok;
}
