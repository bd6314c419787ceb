#pragma once
// A picture being drawn by the content generator. Every shape, stroke,
// gradient and text goes through cairo; the drawing calls take the picture's
// logical size, and `scale` device pixels stand for one logical pixel, so a
// sprite laid out on a 128 grid comes out at 256 pixels and stays sharp.

#include <cstdint>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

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

// Device pixels per logical pixel of the pictures made from now on (sprites,
// panels, scenes); cursors pass their own scale of 1.
void SetDefaultScale(int scale);
int DefaultScale();

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0}, int scale = DefaultScale());
    Canvas(const Canvas& other);
    Canvas& operator=(const Canvas& other);
    ~Canvas();

    // Logical size: what the drawing calls are laid out in.
    int W() const { return m_w; }
    int H() const { return m_h; }
    int Scale() const { return m_scale; }
    int PixelW() const { return m_w * m_scale; }
    int PixelH() const { return m_h * m_scale; }
    // One device pixel, straight alpha.
    Rgba Get(int x, int y) const;

    void Fill(Rgba c);
    void VGradient(float y0, float y1, Rgba top, Rgba bottom);  // over the whole picture
    void RadialGlow(float cx, float cy, float r, Rgba inner);   // fades to nothing at r
    void Rect(float x, float y, float w, float h, Rgba c);
    void RoundRect(float x, float y, float w, float h, float radius, Rgba c);
    void RoundRectOutlined(float x, float y, float w, float h, float radius, Rgba fill, Rgba line, float width);
    void Ellipse(float cx, float cy, float rx, float ry, Rgba c);
    void EllipseOutlined(float cx, float cy, float rx, float ry, Rgba fill, Rgba line, float width);
    void Line(float x1, float y1, float x2, float y2, float width, Rgba c);
    void Curve(Pt from, Pt c1, Pt c2, Pt to, float width, Rgba c);
    void Polygon(const std::vector<Pt>& pts, Rgba c);
    void PolygonOutlined(const std::vector<Pt>& pts, Rgba fill, Rgba line, float width);
    // The area under a curve y(x) sampled every few pixels, to the bottom edge.
    void FillBelow(const std::vector<Pt>& curve, Rgba c);
    // Text with its top-left corner at (x, y); centred on x when `centre`.
    // An outline of `outline` pixels in `outlineColour` keeps it readable on any ground.
    // Words are drawn in the lettering language of the thread (Lettering.h).
    void Text(const std::string& text, float x, float y, int size, Rgba c, bool bold = true, bool centre = false,
              int outline = 0, Rgba outlineColour = {0, 0, 0, 255});
    // Tints every pixel toward `c` by t, alpha kept.
    void Tint(Rgba c, float t);
    // Paints `other` with its top-left corner at (x, y), in this picture's logical units.
    void Draw(const Canvas& other, float x, float y);
    // Paints `other` stretched over the box (x, y, w, h), in this picture's logical units.
    void DrawScaled(const Canvas& other, float x, float y, float w, float h);
    // Paints a picture file (PNG) stretched over the whole canvas; false when it cannot be read.
    bool DrawFile(const std::string& path);

    // Whether words were drawn into it (symbols such as "$" are no words).
    bool Lettered() const { return m_lettered; }

    bool SavePng(const std::string& path) const;
    bool SaveJpg(const std::string& path, int quality = 82) const;

private:
    void Source(Rgba c);
    void ChineseText(const std::string& english, const std::string& chinese, float x, float y, int size, Rgba c,
                     bool bold, bool centre, int outline, Rgba outlineColour);
    // Fills the current text path, over its outline when there is one.
    void Paint(Rgba c, int outline, Rgba outlineColour);
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    int m_w, m_h, m_scale;
    bool m_lettered = false;
};

// Text needs the font files (the Latin and the Chinese ones); returns false (with the reason) when they are missing.
bool StartText(std::string& error);
void StopText();
