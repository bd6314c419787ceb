// An artist's picture in content/art replaces the generated one of the same
// name, drawn at the size the game expects; a picture that cannot be read
// fails the pack instead of shipping silently.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "Canvas.h"
#include "Pack.h"
#include "support/Fixture.h"

namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel At(const std::string& path, int x, int y, int* w = nullptr)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return {-1, -1, -1, -1};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (w)
        *w = s->w;
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    const Pixel px{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(s);
    return px;
}

Canvas Generated()
{
    Canvas c(64, 32, {0, 0, 255, 255}, 2);  // blue, 128 x 64 pixels
    return c;
}

TEST(ContentArt, AnSvgOrPngOfTheSameNameReplacesTheGeneratedPicture)
{
    fixture::TempDir art, out;
    fixture::WriteFile(art / "x_1_0.svg",
                       "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
                       "<rect width='10' height='10' fill='#ff0000'/></svg>");
    // A 1 x 1 green PNG, written by cairo through the generator's own canvas.
    Canvas green(1, 1, {0, 255, 0, 255}, 1);
    ASSERT_TRUE(green.SavePng(art / "bk1.png"));
    fixture::WriteFile(art / "x_2_0.png", "not a picture");

    Pack pack(out.path(), art.path());
    pack.Png(Generated(), "gameimgs/x_1_0.png");      // replaced by the SVG
    pack.Jpg(Generated(), "proc/bk1.jpg", 90);         // replaced by the PNG, kept a JPEG
    pack.Png(Generated(), "gameimgs/x_3_0.png");      // no art: generated
    EXPECT_TRUE(pack.Ok());
    EXPECT_EQ(pack.Overrides(), 2);

    struct Case { const char* file; int r, g, b; };
    const Case cases[] = {{"gameimgs/x_1_0.png", 255, 0, 0}, {"proc/bk1.jpg", 0, 255, 0}, {"gameimgs/x_3_0.png", 0, 0, 255}};
    for (const Case& c : cases) {
        int w = 0;
        const Pixel p = At(out / c.file, 64, 32, &w);  // the centre: an SVG keeps its aspect inside the box
        EXPECT_EQ(w, 128) << c.file << ": drawn at the size the generator makes";
        EXPECT_NEAR(p.r, c.r, 8) << c.file;
        EXPECT_NEAR(p.g, c.g, 8) << c.file;
        EXPECT_NEAR(p.b, c.b, 8) << c.file;
    }

    // A broken artist's file fails the pack and leaves the generated picture.
    Pack broken(out.path(), art.path());
    broken.Png(Generated(), "gameimgs/x_2_0.png");
    EXPECT_FALSE(broken.Ok());
    const Pixel kept = At(out / "gameimgs/x_2_0.png", 10, 10);
    EXPECT_EQ(kept.b, 255);
}

}  // namespace
