// A texture filled a band of rows at a time holds what the one-go texture of
// the same surface holds: the same format, the same blend mode, every pixel,
// whatever the band's height against the picture's.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/sdl/BandedTexture.h"

namespace {

struct Case {
    const char* name;
    Uint32 format;
    // Set against the test picture's 29 rows: 8 leaves a short last band of 5, 64 is more than the
    // whole picture.
    int bandRows;
};

// Every pixel differs from its neighbours, so a band put a row off shows.
SDL_Surface* Pattern(Uint32 format, int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (!s)
        return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The Uint8 casts wrap past 255, which keeps the values varied across the picture.
            // Pixel (1, 0) is red 7, green 3, blue 0, alpha 254; a format without alpha drops the
            // last.
            const Uint32 v = SDL_MapRGBA(s->format, Uint8(x * 7 + y), Uint8(y * 5 + 3), Uint8(x * y), Uint8(255 - x));
            Uint8* at = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
            // Copies as many bytes as the format has per pixel, so a 24-bit pixel does not spill
            // into its right neighbour or past the end of the row.
            std::memcpy(at, &v, s->format->BytesPerPixel);
        }
    return s;
}

// The texture's pixels, copied unblended onto a cleared canvas.
std::vector<Uint32> Shown(SDL_Renderer* renderer, SDL_Surface* canvas, SDL_Texture* texture)
{
    // Both textures are drawn onto the same canvas, so it is cleared each time; otherwise a
    // texture that drew nothing would pass by showing the pixels of the one before.
    SDL_SetRenderDrawColor(renderer, 1, 2, 3, 4);
    SDL_RenderClear(renderer);
    // This changes the texture itself, so the test compares the blend modes before it calls Shown.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    // The renderer may queue its commands; presenting carries them out before the canvas pixels
    // are read.
    SDL_RenderPresent(renderer);
    const Uint32* p = static_cast<const Uint32*>(canvas->pixels);
    // Reads the canvas as one run of pixels. That works because a 32-bit row has no padding: 37
    // pixels take exactly 148 bytes.
    return std::vector<Uint32>(p, p + canvas->w * canvas->h);
}

class BandedTexture : public testing::TestWithParam<Case> {};

TEST_P(BandedTexture, HoldsWhatTheOneGoTextureHolds)
{
    // Odd sizes on purpose for the 24-bit cases: a row of 37 pixels is 111 bytes but is padded to
    // 112, so code that takes the row length for the pitch shears the picture.
    constexpr int kW = 37, kH = 29;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(canvas, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    ASSERT_NE(renderer, nullptr);
    SDL_Surface* picture = Pattern(GetParam().format, kW, kH);
    ASSERT_NE(picture, nullptr);

    SDL_Texture* whole = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_Texture* banded = TextureInBands(renderer, picture, GetParam().bandRows);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(banded, nullptr);
    Uint32 wholeFormat = 0, bandedFormat = 0;
    int w = 0, h = 0;
    SDL_QueryTexture(whole, &wholeFormat, nullptr, nullptr, nullptr);
    SDL_QueryTexture(banded, &bandedFormat, nullptr, &w, &h);
    EXPECT_EQ(SDL_GetPixelFormatName(bandedFormat), std::string(SDL_GetPixelFormatName(wholeFormat)));
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    SDL_BlendMode wholeBlend = SDL_BLENDMODE_INVALID, bandedBlend = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(whole, &wholeBlend);
    SDL_GetTextureBlendMode(banded, &bandedBlend);
    EXPECT_EQ(bandedBlend, wholeBlend);

    const std::vector<Uint32> expected = Shown(renderer, canvas, whole);
    const std::vector<Uint32> got = Shown(renderer, canvas, banded);
    ASSERT_EQ(got.size(), expected.size());
    int wrong = 0, first = -1;
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i] != expected[i] && wrong++ == 0)
            first = int(i);
    EXPECT_EQ(wrong, 0) << "first wrong pixel at x " << first % kW << ", y " << first / kW;

    // Textures go before their renderer, which would free them itself, and the canvas goes last
    // because the renderer draws into it.
    SDL_DestroyTexture(banded);
    SDL_DestroyTexture(whole);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
}

INSTANTIATE_TEST_SUITE_P(Bands, BandedTexture,
                         testing::Values(Case{"ShortLastBand", SDL_PIXELFORMAT_RGB24, 8},
                                         Case{"RowAtATime", SDL_PIXELFORMAT_RGB24, 1},
                                         Case{"OneBandTallerThanThePicture", SDL_PIXELFORMAT_RGB24, 64},
                                         Case{"OtherByteOrder", SDL_PIXELFORMAT_BGR24, 5},
                                         Case{"AlphaKept", SDL_PIXELFORMAT_RGBA32, 8},
                                         Case{"TheRenderersOwnFormat", SDL_PIXELFORMAT_ARGB8888, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing surface, a missing renderer and a band of zero rows each have to give null. The first
// two calls leave the band height at its default.
TEST(BandedTextureInput, NothingToMakeGivesNoTexture)
{
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    ASSERT_NE(renderer, nullptr);
    SDL_Surface* picture = Pattern(SDL_PIXELFORMAT_RGB24, 4, 4);
    EXPECT_EQ(TextureInBands(renderer, nullptr), nullptr);
    EXPECT_EQ(TextureInBands(nullptr, picture), nullptr);
    EXPECT_EQ(TextureInBands(renderer, picture, 0), nullptr);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
}

}  // namespace
