/*
 * Draws pictures with cairo into an ARGB32 image surface that the canvas owns, and writes them out
 * as PNG or JPEG. The constructor scales the context once, so shapes are laid out in logical
 * units, while Get and the encoders work on device pixels, whose colours are stored premultiplied
 * by alpha. Shape calls set the source, build a path and fill or stroke it, which empties the path
 * for the next call. Text either draws the string itself or hands over to ChineseText, and both
 * finish in Paint. The mark for drawn words passes from canvas to canvas through Draw and
 * DrawScaled.
 */
#include "Canvas.h"

#include "Lettering.h"
#include "QuickPng.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace {

const char* const kSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kSansBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
int g_defaultScale = 1;

double Unit(uint8_t v) { return v / 255.0; }

void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // The radius is held to half the shorter side so that opposite corners cannot overlap: a 20 by
    // 10 box asked for radius 8 gets 5 and becomes a pill.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // An empty box adds no path, so the caller's fill paints nothing. RoundRectOutlined relies on
    // this when its line is wide enough to use up the inner box.
    if (w <= 0 || h <= 0)
        return;
    // Dropping the current point keeps a stray line from running into the first arc. The arcs go
    // clockwise from the top right corner, and cairo joins them with the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A zero radius would give cairo_scale a matrix that cannot be inverted, which puts the whole
    // context into an error state.
    if (rx <= 0 || ry <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path is already stored in device space, so it keeps its elliptical shape after the
    // restore, and a later stroke is not squashed with it.
    cairo_restore(cr);
}

void PathPolygon(cairo_t* cr, const std::vector<Pt>& pts)
{
    // With no current point, the first cairo_line_to acts as a move, so no point needs special
    // handling.
    cairo_new_sub_path(cr);
    for (const Pt& p : pts)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

}  // namespace

void SetDefaultScale(int scale)
{
    g_defaultScale = std::max(1, scale);
}

int DefaultScale()
{
    return g_defaultScale;
}

bool StartText(std::string& error)
{
    // The check stops at the first missing file and names it in the error. It tests existence
    // only; the text calls select their fonts by family name.
    for (const char* f : {kSansFile, kSansBoldFile})
        if (!std::filesystem::exists(f)) {
            error = std::string("cannot open ") + f + " (install fonts-dejavu-core)";
            return false;
        }
    if (!std::filesystem::exists(kChineseFontFile)) {
        error = std::string("cannot open ") + kChineseFontFile + " (install fonts-wqy-microhei)";
        return false;
    }
    return true;
}

void StopText()
{
    // This frees cairo's static caches, which is allowed only once no cairo object is alive, so
    // canvases must be destroyed first.
    cairo_debug_reset_static_data();
}

Canvas::Canvas(int width, int height, Rgba fill, int scale)
    : m_w(std::max(1, width)), m_h(std::max(1, height)), m_scale(std::max(1, scale))
{
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_w * m_scale, m_h * m_scale);
    m_cr = cairo_create(m_surface);
    // Later save and restore pairs return to this scale. It applies to line widths too: a width of
    // 3 at scale 2 covers 6 device pixels.
    cairo_scale(m_cr, m_scale, m_scale);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    // A new image surface is already transparent, so a fill with alpha 0 can be skipped whatever
    // its colour.
    if (fill.a)
        Fill(fill);
}

Canvas::Canvas(const Canvas& other) : Canvas(other.m_w, other.m_h, {0, 0, 0, 0}, other.m_scale)
{
    // Both canvases have the same size and scale, so pixels land one for one on the transparent
    // ground. Draw also carries the lettered mark over.
    Draw(other, 0, 0);
}

Canvas& Canvas::operator=(const Canvas& other)
{
    if (this != &other) {
        // The copy is complete before anything here changes. After the swaps it holds the old
        // surface and context, and its destructor releases them.
        Canvas copy(other);
        std::swap(m_surface, copy.m_surface);
        std::swap(m_cr, copy.m_cr);
        std::swap(m_w, copy.m_w);
        std::swap(m_h, copy.m_h);
        std::swap(m_scale, copy.m_scale);
        std::swap(m_lettered, copy.m_lettered);
    }
    return *this;
}

Canvas::~Canvas()
{
    if (m_cr)
        cairo_destroy(m_cr);
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

Rgba Canvas::Get(int x, int y) const
{
    // The bounds are in device pixels, not logical ones; outside them the answer is a transparent
    // pixel.
    if (x < 0 || y < 0 || x >= PixelW() || y >= PixelH())
        return {0, 0, 0, 0};
    cairo_surface_flush(m_surface);
    const unsigned char* row = cairo_image_surface_get_data(m_surface) + y * cairo_image_surface_get_stride(m_surface);
    uint32_t v;
    std::memcpy(&v, row + x * 4, 4);
    const uint8_t a = uint8_t(v >> 24);
    if (a == 0)
        return {0, 0, 0, 0};
    // Undoes the premultiplication with rounding: a stored 64 at alpha 128 gives (64 * 255 + 64) /
    // 128 = 128. Alpha 0 has returned above, so the division is defined.
    auto un = [a](uint32_t c) { return uint8_t(std::min(255u, (c * 255 + a / 2) / a)); };
    return {un((v >> 16) & 255), un((v >> 8) & 255), un(v & 255), a};
}

void Canvas::Source(Rgba c)
{
    cairo_set_source_rgba(m_cr, Unit(c.r), Unit(c.g), Unit(c.b), Unit(c.a));
}

void Canvas::Fill(Rgba c)
{
    cairo_save(m_cr);
    // SOURCE replaces the pixels, alpha included, instead of blending, so a transparent fill
    // clears the picture. The restore brings back the usual operator.
    cairo_set_operator(m_cr, CAIRO_OPERATOR_SOURCE);
    Source(c);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
}

void Canvas::VGradient(float y0, float y1, Rgba top, Rgba bottom)
{
    // An empty or reversed span becomes 0.001 high, which makes a nearly hard edge at y0. PAD
    // continues the top colour above y0 and the bottom colour below y1.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1 > y0 ? y1 : y0 + 0.001);
    cairo_pattern_add_color_stop_rgba(p, 0, Unit(top.r), Unit(top.g), Unit(top.b), Unit(top.a));
    cairo_pattern_add_color_stop_rgba(p, 1, Unit(bottom.r), Unit(bottom.g), Unit(bottom.b), Unit(bottom.a));
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_set_source(m_cr, p);
    cairo_paint(m_cr);
    // The context keeps its own reference to the pattern, so this gives up only the local one.
    cairo_pattern_destroy(p);
}

void Canvas::RadialGlow(float cx, float cy, float r, Rgba inner)
{
    if (r <= 0)
        return;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    // A soft falloff: full at the centre, a quarter at half the radius, none at r.
    for (int i = 0; i <= 8; ++i) {
        // cairo blends linearly between stops, so nine of them approximate the squared curve; at t
        // = 0.25 the factor is 0.5625.
        const double t = i / 8.0, k = (1 - t) * (1 - t);
        cairo_pattern_add_color_stop_rgba(p, t, Unit(inner.r), Unit(inner.g), Unit(inner.b), Unit(inner.a) * k);
    }
    cairo_set_source(m_cr, p);
    cairo_arc(m_cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(m_cr);
    cairo_pattern_destroy(p);
}

void Canvas::Rect(float x, float y, float w, float h, Rgba c)
{
    Source(c);
    cairo_rectangle(m_cr, x, y, w, h);
    cairo_fill(m_cr);
}

void Canvas::RoundRect(float x, float y, float w, float h, float r, Rgba c)
{
    Source(c);
    PathRoundRect(m_cr, x, y, w, h, r);
    cairo_fill(m_cr);
}

void Canvas::RoundRectOutlined(float x, float y, float w, float h, float r, Rgba fill, Rgba line, float width)
{
    // The outline lies inside the box, as the fill of a smaller box over a larger one.
    RoundRect(x, y, w, h, r, line);
    // A 100 by 40 box with radius 8 and width 3 gets an inner box of 94 by 34 with radius 5, so
    // the corners stay concentric. A translucent fill lets the line colour show through.
    RoundRect(x + width, y + width, w - 2 * width, h - 2 * width, std::max(0.0f, r - width), fill);
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Rgba c)
{
    Source(c);
    PathEllipse(m_cr, cx, cy, rx, ry);
    cairo_fill(m_cr);
}

void Canvas::EllipseOutlined(float cx, float cy, float rx, float ry, Rgba fill, Rgba line, float width)
{
    // Here the outline lies outside the given radii: rx 20 with width 3 reaches 23 from the
    // centre.
    Ellipse(cx, cy, rx + width, ry + width, line);
    // A soft top-left light on the body, so the shapes read as round.
    Ellipse(cx, cy, rx, ry, fill);
    if (fill.a == 255 && rx > 6 && ry > 6) {
        // The light starts up and to the left of the centre, at (-7, -8) for radii of 20. White
        // fades out by 0.55 of the way, then black builds up to 0.18 at the outer circle.
        cairo_pattern_t* p = cairo_pattern_create_radial(cx - rx * 0.35, cy - ry * 0.4, 0, cx, cy, std::max(rx, ry));
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.22);
        cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.18);
        cairo_set_source(m_cr, p);
        PathEllipse(m_cr, cx, cy, rx, ry);
        cairo_fill(m_cr);
        cairo_pattern_destroy(p);
    }
}

void Canvas::Line(float x1, float y1, float x2, float y2, float width, Rgba c)
{
    Source(c);
    cairo_set_line_width(m_cr, width);
    cairo_move_to(m_cr, x1, y1);
    cairo_line_to(m_cr, x2, y2);
    cairo_stroke(m_cr);
}

void Canvas::Curve(Pt from, Pt c1, Pt c2, Pt to, float width, Rgba c)
{
    Source(c);
    cairo_set_line_width(m_cr, width);
    cairo_move_to(m_cr, from.x, from.y);
    cairo_curve_to(m_cr, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
    cairo_stroke(m_cr);
}

void Canvas::Polygon(const std::vector<Pt>& pts, Rgba c)
{
    if (pts.size() < 3)
        return;
    Source(c);
    PathPolygon(m_cr, pts);
    cairo_fill(m_cr);
}

void Canvas::PolygonOutlined(const std::vector<Pt>& pts, Rgba fill, Rgba line, float width)
{
    if (pts.size() < 3)
        return;
    PathPolygon(m_cr, pts);
    Source(fill);
    // The path is kept for the stroke, which is centred on the edge: half of the line's width
    // covers the fill and half lies outside.
    cairo_fill_preserve(m_cr);
    Source(line);
    cairo_set_line_width(m_cr, width);
    cairo_stroke(m_cr);
}

void Canvas::FillBelow(const std::vector<Pt>& curve, Rgba c)
{
    if (curve.size() < 2)
        return;
    Source(c);
    // The shape closes one logical unit below the picture, so its smoothed lower edge never shows.
    // Points are joined in the given order, so they should run along x.
    cairo_move_to(m_cr, curve.front().x, m_h + 1);
    for (const Pt& p : curve)
        cairo_line_to(m_cr, p.x, p.y);
    cairo_line_to(m_cr, curve.back().x, m_h + 1);
    cairo_close_path(m_cr);
    cairo_fill(m_cr);
}

void Canvas::Text(const std::string& text, float x, float y, int size, Rgba c, bool bold, bool centre, int outline,
                  Rgba outlineColour)
{
    if (text.empty())
        return;
    const bool words = HasLetters(text);
    // Once set, the mark stays set; text without letters leaves it as it was.
    m_lettered = m_lettered || words;
    std::string chinese;
    if (words && LetteringLanguage() == "zh") {
        if (ChineseLettering(text, chinese))
            return ChineseText(text, chinese, x, y, size, c, bold, centre, outline, outlineColour);
        // A string with no Chinese lettering is noted and then drawn below as it stands.
        NoteMissingLettering(text);
    }
    cairo_save(m_cr);
    cairo_select_font_face(m_cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m_cr, std::max(size, 4));
    cairo_font_extents_t fe;
    cairo_font_extents(m_cr, &fe);
    cairo_text_extents_t te;
    cairo_text_extents(m_cr, text.c_str(), &te);
    // Centring uses the advance width. The baseline comes from the font's ascent, not the string's
    // ink, so strings of one size and weight at the same y line up.
    const double left = centre ? x - te.x_advance / 2 : x;
    cairo_move_to(m_cr, left, y + fe.ascent);
    cairo_text_path(m_cr, text.c_str());
    Paint(c, outline, outlineColour);
    cairo_restore(m_cr);
}

void Canvas::ChineseText(const std::string& english, const std::string& chinese, float x, float y, int size, Rgba c,
                         bool bold, bool centre, int outline, Rgba outlineColour)
{
    cairo_save(m_cr);
    const auto weight = bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL;
    // The English line's width is the room the picture was laid out with; a
    // Chinese line wider than that (or than the picture) is set smaller,
    // never below two thirds of the size.
    cairo_select_font_face(m_cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(m_cr, std::max(size, 4));
    cairo_text_extents_t englishTe;
    cairo_text_extents(m_cr, english.c_str(), &englishTe);
    // Centred text has twice the distance to the nearer side, less 4: at x = 40 on a 128 wide
    // picture that is 76, even if the English line needs 94.
    const double room = std::min(englishTe.x_advance + 2.0 * outline,
                                 centre ? 2.0 * std::min<double>(x, m_w - x) - 4 : m_w - x - 2.0);
    // The English metrics must be read before the face changes, as they place the baseline further
    // down.
    cairo_font_extents_t englishFe;
    cairo_font_extents(m_cr, &englishFe);
    cairo_select_font_face(m_cr, kChineseFontFamily, CAIRO_FONT_SLANT_NORMAL, weight);
    double fontSize = std::max(size, 4);
    cairo_set_font_size(m_cr, fontSize);
    cairo_text_extents_t te;
    cairo_text_extents(m_cr, chinese.c_str(), &te);
    const double wide = te.x_advance + 2.0 * outline;
    if (wide > room && room > 0) {
        fontSize = std::max(fontSize * room / wide, fontSize * 2 / 3);
        cairo_set_font_size(m_cr, fontSize);
        cairo_text_extents(m_cr, chinese.c_str(), &te);
    }
    // Centred on the English line's ink, so the words sit where the
    // picture's box expects them whatever the size.
    const double middle = y + englishFe.ascent + englishTe.y_bearing + englishTe.height / 2;
    // The y bearing is negative for ink above the baseline. With the middle at 23, a bearing of
    // -20 and a height of 23, the baseline is 23 + 20 - 11.5 = 31.5.
    const double baseline = middle - te.y_bearing - te.height / 2;
    const double left = centre ? x - te.x_advance / 2 : x;
    cairo_move_to(m_cr, left, baseline);
    cairo_text_path(m_cr, chinese.c_str());
    Paint(c, outline, outlineColour);
    cairo_restore(m_cr);
}

void Canvas::Paint(Rgba c, int outline, Rgba outlineColour)
{
    if (outline > 0) {
        Source(outlineColour);
        // The stroke straddles the glyph edges, so it is twice the outline wide, and the fill
        // painted afterwards covers its inner half.
        cairo_set_line_width(m_cr, 2.0 * outline);
        cairo_stroke_preserve(m_cr);
    }
    Source(c);
    cairo_fill(m_cr);
}

void Canvas::Tint(Rgba c, float t)
{
    // ATOP keeps the alpha of what is drawn and mixes its colour toward c.
    cairo_save(m_cr);
    cairo_set_operator(m_cr, CAIRO_OPERATOR_ATOP);
    // The strength comes from t alone and c.a is ignored: t = 0.25 moves a channel from 100 toward
    // 200 to 125.
    cairo_set_source_rgba(m_cr, Unit(c.r), Unit(c.g), Unit(c.b), std::clamp(t, 0.0f, 1.0f));
    cairo_paint(m_cr);
    cairo_restore(m_cr);
}

void Canvas::Draw(const Canvas& other, float x, float y)
{
    m_lettered = m_lettered || other.m_lettered;
    cairo_surface_flush(other.m_surface);
    cairo_save(m_cr);
    cairo_translate(m_cr, x, y);
    // Cancels the other picture's own scale, so 200 device pixels at scale 2 take up 100 logical
    // units here, whatever this canvas's scale.
    cairo_scale(m_cr, 1.0 / other.m_scale, 1.0 / other.m_scale);
    cairo_set_source_surface(m_cr, other.m_surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
}

void Canvas::DrawScaled(const Canvas& other, float x, float y, float w, float h)
{
    m_lettered = m_lettered || other.m_lettered;
    cairo_surface_flush(other.m_surface);
    cairo_save(m_cr);
    cairo_translate(m_cr, x, y);
    // The factors are taken from device pixels: 256 pixels drawn 64 wide give 0.25. Neither w nor
    // h may be zero, since cairo cannot invert such a scale.
    cairo_scale(m_cr, w / other.PixelW(), h / other.PixelH());
    cairo_set_source_surface(m_cr, other.m_surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_BEST);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
}

bool Canvas::DrawFile(const std::string& path)
{
    const std::string ext = std::filesystem::path(path).extension().string();
    if (ext == ".svg" || ext == ".SVG") {
        GError* error = nullptr;
        RsvgHandle* svg = rsvg_handle_new_from_file(path.c_str(), &error);
        if (!svg) {
            if (error)
                g_error_free(error);
            return false;
        }
        // librsvg fits the document into this box in proportion, whereas the PNG branch below
        // stretches each axis by itself.
        const RsvgRectangle viewport{0, 0, double(m_w), double(m_h)};
        const bool ok = rsvg_handle_render_document(svg, m_cr, &viewport, &error);
        if (error)
            g_error_free(error);
        g_object_unref(svg);
        return ok;
    }
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    // cairo returns an error surface rather than null on failure, so the status decides, and the
    // surface is destroyed either way.
    const bool ok = cairo_surface_status(png) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        const int pw = cairo_image_surface_get_width(png), ph = cairo_image_surface_get_height(png);
        cairo_save(m_cr);
        cairo_scale(m_cr, double(m_w) / std::max(1, pw), double(m_h) / std::max(1, ph));
        cairo_set_source_surface(m_cr, png, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
        // Stretched, the border pixels would fade into nothing: keep them full.
        cairo_pattern_set_extend(cairo_get_source(m_cr), CAIRO_EXTEND_PAD);
        // With PAD a plain paint would have no bounds of its own; the rectangle keeps to the
        // picture's pixels, which the scale maps onto the whole canvas.
        cairo_rectangle(m_cr, 0, 0, pw, ph);
        cairo_fill(m_cr);
        cairo_restore(m_cr);
    }
    cairo_surface_destroy(png);
    return ok;
}

bool Canvas::SavePng(const std::string& path) const
{
    cairo_surface_flush(m_surface);
    // cairo's encoder makes the straight (not premultiplied) pixels; they are
    // written again in the layout the game decodes quickest.
    std::vector<unsigned char> encoded;
    // cairo delivers the encoded bytes in pieces. The lambda captures nothing so that it can serve
    // as a C callback, and the vector travels through the closure pointer.
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<unsigned char>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    // The file is written only after the encoding in memory has succeeded.
    return cairo_surface_write_to_png_stream(m_surface, append, &encoded) == CAIRO_STATUS_SUCCESS &&
           WriteQuickPng(encoded, path);
}

bool Canvas::SaveJpg(const std::string& path, int quality) const
{
    // Premultiplied pixels are the picture flattened onto black, which is what
    // a JPEG without alpha shows; cairo's ARGB32 is SDL's ARGB8888.
    cairo_surface_flush(m_surface);
    // This surface borrows cairo's pixels without copying them; the conversion below makes the
    // separate RGB copy that is saved, so the wrapper can be freed first.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(m_surface), PixelW(), PixelH(), 32, cairo_image_surface_get_stride(m_surface),
        SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return false;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    const bool ok = rgb && IMG_SaveJPG(rgb, path.c_str(), quality) == 0;
    // SDL_FreeSurface accepts null, so a failed conversion needs no branch of its own.
    SDL_FreeSurface(rgb);
    return ok;
}
