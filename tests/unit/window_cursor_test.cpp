// Cursor files: what the content generator writes, SDL_image reads back with
// the same pixels, and the window finds the hot spot in its header.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "CurFormat.h"
#include "platform/sdl/SdlCursors.h"
#include "support/Fixture.h"

namespace {

std::vector<curformat::Pixel> Pattern(int size)
{
    std::vector<curformat::Pixel> px(size_t(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Opaque colours on the left half, clear on the right half, one
            // half-transparent pixel.
            if (x < size / 2)
                px[size_t(y) * size + x] = {uint8_t(x * 8), uint8_t(y * 8), 200, 255};
        }
    px[size_t(3) * size + 1].a = 128;
    px[size_t(4) * size + 1].a = 100;
    return px;
}

TEST(WindowCursorFile, WrittenCursorReadsBackWithItsPixelsAndHotSpot)
{
    fixture::TempDir dir;
    const int size = 32;
    const auto px = Pattern(size);
    fixture::WriteFile(dir / "c.cur", curformat::Write(size, px, 5, 9));

    SDL_Surface* loaded = IMG_Load((dir / "c.cur").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, size);
    EXPECT_EQ(s->h, size);
    auto at = [&](int x, int y) {
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return curformat::Pixel{p[0], p[1], p[2], p[3]};
    };
    // Top-left stays top-left: rows are stored bottom-up in the file.
    for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {2, 31}, {10, 20}}) {
        const auto want = px[size_t(y) * size + x];
        const auto got = at(x, y);
        EXPECT_EQ(got.r, want.r) << x << "," << y;
        EXPECT_EQ(got.g, want.g) << x << "," << y;
        EXPECT_EQ(got.b, want.b) << x << "," << y;
        EXPECT_EQ(got.a, 255) << x << "," << y;
    }
    EXPECT_EQ(at(20, 5).a, 0) << "clear pixels stay clear";
    EXPECT_EQ(at(1, 3).a, 128) << "soft edges keep their alpha";
    EXPECT_EQ(at(1, 4).a, 100) << "soft edges keep their alpha";
    SDL_FreeSurface(s);

    int hx = -1, hy = -1;
    ASSERT_TRUE(ReadCursorHotSpot(dir / "c.cur", hx, hy));
    EXPECT_EQ(hx, 5);
    EXPECT_EQ(hy, 9);
}

TEST(WindowCursorFile, HotSpotRefusesFilesThatAreNotCursors)
{
    fixture::TempDir dir;
    int hx = 0, hy = 0;
    fixture::WriteFile(dir / "short.cur", std::string("\0\0\2\0", 4));
    EXPECT_FALSE(ReadCursorHotSpot(dir / "short.cur", hx, hy));
    std::string icon = curformat::Write(16, Pattern(16), 1, 1);
    icon[2] = 1;  // an icon, not a cursor
    fixture::WriteFile(dir / "icon.cur", icon);
    EXPECT_FALSE(ReadCursorHotSpot(dir / "icon.cur", hx, hy));
    EXPECT_FALSE(ReadCursorHotSpot(dir / "missing.cur", hx, hy));
}

}  // namespace
