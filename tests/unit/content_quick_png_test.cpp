// The pack's pictures are written again in the layout the game decodes
// quickest: the same size, colour type and pixels as cairo's own file, rows
// unfiltered.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "QuickPng.h"
#include "support/Fixture.h"

namespace {

// What two files of one picture are compared by. rgba holds the pixels in one common layout
// whatever the file's colour type, while format keeps the layout SDL_image chose on loading, which
// tells an RGB file from an RGBA one.
struct Decoded {
    bool ok = false;
    Uint32 format = 0;
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

Decoded Decode(const std::string& path)
{
    Decoded d;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return d;
    // Taken before the conversion, after which the surface has the RGBA32 format whatever the file
    // held and its colour type is lost.
    d.format = loaded->format->format;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    d.ok = s != nullptr;
    d.w = s->w, d.h = s->h;
    // Rows are copied one at a time because pitch, the bytes from one row to the next, may be
    // larger than w * 4; padding bytes would make equal pictures compare unequal.
    for (int y = 0; y < s->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        d.rgba.insert(d.rgba.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return d;
}

// The filter byte that starts each row of the file's image data.
std::vector<int> RowFilters(const std::string& bytes, int rowBytes, int rows)
{
    std::string idat;
    // The walk starts past the 8-byte PNG signature. A chunk takes 12 bytes beside its data:
    // length, type and checksum of 4 each. The image data may be split over several IDAT chunks
    // that form one zlib stream, so they are joined before inflating.
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t n = uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
                           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
        if (bytes.compare(at + 4, 4, "IDAT") == 0)
            idat += bytes.substr(at + 8, n);
        at += 12 + n;
    }
    // A row is its filter byte and then its pixels: 61 RGBA pixels make 245 bytes, and 40 such
    // rows 9800. Any other inflated size gives an empty list.
    std::vector<unsigned char> raw(size_t(rowBytes + 1) * rows);
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) != Z_OK ||
        size != raw.size())
        return {};
    std::vector<int> filters;
    for (int y = 0; y < rows; ++y)
        filters.push_back(raw[size_t(y) * (rowBytes + 1)]);
    return filters;
}

// Cairo's file and the rewritten one of a picture drawn by cairo.
void WriteBoth(bool opaque, const std::string& cairoFile, const std::string& quickFile)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 61, 40);
    cairo_t* cr = cairo_create(surface);
    // The paint covers the whole surface, so no pixel is left transparent and cairo writes the
    // file as RGB; without it the corners outside the circle stay clear and the file is RGBA.
    if (opaque) {
        cairo_set_source_rgb(cr, 0.2, 0.5, 0.1);
        cairo_paint(cr);
    }
    cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, 61, 40);
    cairo_pattern_add_color_stop_rgba(ramp, 0, 1, 0.3, 0.1, 0.2);
    cairo_pattern_add_color_stop_rgba(ramp, 1, 0.1, 0.4, 0.9, 0.9);
    cairo_set_source(cr, ramp);
    cairo_arc(cr, 30, 20, 17, 0, 6.3);
    cairo_fill(cr);
    cairo_pattern_destroy(ramp);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    ASSERT_EQ(cairo_surface_write_to_png(surface, cairoFile.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    const std::string bytes = fixture::ReadFile(cairoFile);
    ASSERT_TRUE(WriteQuickPng(std::vector<unsigned char>(bytes.begin(), bytes.end()), quickFile));
}

TEST(ContentQuickPng, KeepsCairosPixelsAndColourTypeWithRowsUnfiltered)
{
    fixture::TempDir dir;
    for (bool opaque : {false, true}) {
        SCOPED_TRACE(opaque ? "opaque" : "translucent");
        WriteBoth(opaque, dir / "cairo.png", dir / "quick.png");
        const Decoded before = Decode(dir / "cairo.png"), after = Decode(dir / "quick.png");
        ASSERT_TRUE(before.ok);
        ASSERT_TRUE(after.ok);
        EXPECT_EQ(after.format, before.format);  // an opaque picture stays RGB
        EXPECT_EQ(after.w, 61);
        EXPECT_EQ(after.h, 40);
        EXPECT_TRUE(after.rgba == before.rgba);
        const int rowBytes = 61 * (opaque ? 3 : 4);
        EXPECT_EQ(RowFilters(fixture::ReadFile(dir / "quick.png"), rowBytes, 40), std::vector<int>(40, 0));
        // cairo's own file filters its rows: the rewrite is what changed them.
        EXPECT_NE(RowFilters(fixture::ReadFile(dir / "cairo.png"), rowBytes, 40), std::vector<int>(40, 0));
    }
}

TEST(ContentQuickPng, BytesThatAreNoPngAreWrittenAsTheyCame)
{
    fixture::TempDir dir;
    const std::string junk = "not a picture at all";
    ASSERT_TRUE(WriteQuickPng(std::vector<unsigned char>(junk.begin(), junk.end()), dir / "x.png"));
    EXPECT_EQ(fixture::ReadFile(dir / "x.png"), junk);
    // A folder that does not exist is not created for the caller; the failed write comes back as
    // false.
    EXPECT_FALSE(WriteQuickPng(std::vector<unsigned char>(junk.begin(), junk.end()), dir / "no/such/folder/x.png"));
}

}  // namespace
