#pragma once
// A picture being drawn by the content generator: straight-alpha RGBA pixels,
// simple anti-aliased shapes, gradients and text, saved as PNG or JPEG.

#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

inline Rgba Mix(Rgba a, Rgba b, float t)
{
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
inline Rgba WithAlpha(Rgba c, uint8_t a) { return {c.r, c.g, c.b, a}; }
inline Rgba Darker(Rgba c, float f = 0.6f) { return Mix(c, Rgba{0, 0, 0, c.a}, 1.0f - f); }
inline Rgba Lighter(Rgba c, float f = 0.4f) { return Mix(c, Rgba{255, 255, 255, c.a}, f); }

struct Pt {
    float x, y;
};

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});
    int W() const { return m_w; }
    int H() const { return m_h; }

    void Blend(int x, int y, Rgba c, float coverage = 1.0f);
    Rgba Get(int x, int y) const { return m_px[static_cast<size_t>(y) * m_w + x]; }
    void Set(int x, int y, Rgba c) { m_px[static_cast<size_t>(y) * m_w + x] = c; }

    void Fill(Rgba c);
    void VGradient(float y0, float y1, Rgba top, Rgba bottom);  // over the whole width
    void RadialGlow(float cx, float cy, float r, Rgba inner);   // fades to nothing at r
    void Rect(float x, float y, float w, float h, Rgba c);
    void RoundRect(float x, float y, float w, float h, float radius, Rgba c);
    void RoundRectOutlined(float x, float y, float w, float h, float radius, Rgba fill, Rgba line, float width);
    void Ellipse(float cx, float cy, float rx, float ry, Rgba c);
    void EllipseOutlined(float cx, float cy, float rx, float ry, Rgba fill, Rgba line, float width);
    void Line(float x1, float y1, float x2, float y2, float width, Rgba c);
    void Polygon(const std::vector<Pt>& pts, Rgba c);
    void PolygonOutlined(const std::vector<Pt>& pts, Rgba fill, Rgba line, float width);
    // Text with its top-left corner at (x, y); centred on x when `centre`.
    // An outline of `outline` pixels in `outlineColour` keeps it readable on any ground.
    void Text(const std::string& text, float x, float y, int size, Rgba c, bool bold = true, bool centre = false,
              int outline = 0, Rgba outlineColour = {0, 0, 0, 255});
    // Tints every pixel toward `c` by t, alpha kept.
    void Tint(Rgba c, float t);
    void Draw(const Canvas& other, int x, int y);

    bool SavePng(const std::string& path) const;
    bool SaveJpg(const std::string& path, int quality = 82) const;

private:
    template <class Coverage>
    void Shape(float x0, float y0, float x1, float y1, Rgba c, Coverage coverage);
    int m_w, m_h;
    std::vector<Rgba> m_px;
};

// Text rendering needs SDL_ttf started once; returns false when the font is missing.
bool StartText(std::string& error);
void StopText();
