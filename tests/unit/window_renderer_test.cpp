// The renderer draws the scene model into a software surface: z order kept as
// objects move in depth, the background under everything, and pictures whose
// decoded pixels were let go once their texture held them still drawn, texts
// included.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "draw/CTesmarctrl1.h"
#include "platform/Files.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "support/Fixture.h"

namespace {

// The members depend on one another from top to bottom: files needs the folder's path, the
// renderer its surface, and the scene its renderer. Keep their order, since members are
// initialised as declared.
struct Canvas {
    fixture::TempDir dir;
    FileSystem files{dir.path()};
    SdlImageDecoder decoder;
    CTesmarctrl1 ctrl;
    // Four bytes a pixel, which At relies on when it reads the surface as 32-bit values.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 90, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<SceneRenderer> scene = std::make_unique<SceneRenderer>(renderer);

    Canvas()
    {
        ctrl.Attach(&decoder, &files, nullptr);
        // The backdrop's rectangle fills the 16:9 surface.
        SceneModel& s = ctrl.Scene();
        s.viewX1 = 0, s.viewY1 = 0, s.viewX2 = 8, s.viewY2 = 6;
    }
    ~Canvas()
    {
        // The scene's textures belong to the renderer, and the renderer draws into the surface, so
        // they go in that order. Left to its own destructor, the scene would outlive the renderer.
        scene.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The colour is 0xRRGGBBAA, so 0xff0000ff is opaque red, unlike the 0xRRGGBB that At returns.
    // The result is the image's id, for AddImageObject.
    int32_t Picture(const std::string& name, uint32_t rgba)
    {
        fixture::WritePicture(dir / name, 4, 4, rgba);
        return ctrl.LoadImageFile(".\\" + name);
    }
    void Draw()
    {
        scene->Draw(ctrl.Scene());
        // SDL may queue drawing commands; presenting carries them out, so the surface is ready for
        // At to read.
        SDL_RenderPresent(renderer);
    }
    // The colour at a scene position, as 0xRRGGBB.
    uint32_t At(double x, double y)
    {
        const int px = static_cast<int>(scene->View().PixelX(x)), py = static_cast<int>(scene->View().PixelY(y));
        // The pitch counts bytes, so it is divided by 4 to step in pixels. With a pitch of 640,
        // pixel 5 of row 2 is at 2 * 640 / 4 + 5 = 325.
        const uint32_t v = static_cast<const uint32_t*>(surface->pixels)[py * surface->pitch / 4 + px];
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(v, surface->format, &r, &g, &b);
        return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    }
};

constexpr uint32_t kRed = 0xff0000, kBlue = 0x0000ff;
// Built from the renderer's border colour, so these tests keep up if it changes.
constexpr uint32_t kNothing = uint32_t(kBorder.r) << 16 | uint32_t(kBorder.g) << 8 | kBorder.b;

TEST(SceneRenderer, KeepsTheZOrderAsObjectsChangeDepth)
{
    Canvas c;
    ASSERT_TRUE(c.renderer);
    const int32_t red = c.Picture("red.png", 0xff0000ff), blue = c.Picture("blue.png", 0x0000ffff);
    // Corners are given as x, y, z twice. Red covers 1 to 3 and blue 2 to 4, so 2.5, 2.5 lies in
    // both and tells which is on top.
    const int32_t a = c.ctrl.AddImageObject(1, 1, 1, 3, 3, 1, red);
    const int32_t b = c.ctrl.AddImageObject(2, 2, 2, 4, 4, 2, blue);
    c.Draw();
    EXPECT_EQ(c.At(1.5, 1.5), kRed);
    EXPECT_EQ(c.At(2.5, 2.5), kBlue) << "the higher z on top";
    EXPECT_EQ(c.At(3.5, 3.5), kBlue);

    // The x and y stay and z drops from 2 to 0, under red's 1, so a list sorted just once at
    // creation would fail here.
    c.ctrl.SetObjectRect(b, 2, 2, 0, 4, 4, 0);
    c.Draw();
    EXPECT_EQ(c.At(2.5, 2.5), kRed) << "lowered below the other";

    // Red goes from z 1 to -4, below blue's 0: a relative move has to reorder the list as well.
    c.ctrl.MoveObjectBy(a, 0, 0, -5);
    c.Draw();
    EXPECT_EQ(c.At(2.5, 2.5), kBlue) << "moved below in depth";

    c.ctrl.SetObjectHidden(b, true);
    c.Draw();
    EXPECT_EQ(c.At(2.5, 2.5), kRed) << "a hidden object leaves the list";
    c.ctrl.RemoveObject(a);
    c.Draw();
    EXPECT_EQ(c.At(2.5, 2.5), kNothing) << "nothing left";
}

TEST(SceneRenderer, DrawsPicturesAfterLettingTheirPixelsGo)
{
    Canvas c;
    const int32_t red = c.Picture("red.png", 0xff0000ff);
    const int32_t a = c.ctrl.AddImageObject(0, 0, 1, 4, 4, 1, red);
    c.Draw();
    const SceneImage& image = c.ctrl.Scene().images.at(red);
    EXPECT_EQ(image.picture->pixels, nullptr) << "the texture holds the picture now";
    EXPECT_EQ(c.scene->TextureCount(), 1u);

    // A second image of the same file shares its texture.
    const int32_t again = c.ctrl.LoadImageFile(".\\red.png");
    c.ctrl.AddImageObject(5, 0, 1, 7, 2, 1, again);
    c.Draw();
    EXPECT_EQ(c.At(6, 1), kRed);
    EXPECT_EQ(c.scene->TextureCount(), 1u);

    // Texts need the pixels again: read back from the file, not lost.
    c.ctrl.DrawTextOnImage(red, ".", 0, 0, 255, 0, 0, "Arial", 2);
    c.Draw();
    EXPECT_EQ(c.At(3.5, 0.5), kRed) << "the picture under its text";
    // The image with the text now has a texture of its own, while the second image still uses the
    // one made from the file.
    EXPECT_EQ(c.scene->TextureCount(), 2u);
    c.ctrl.SetObjectImage(a, 0);
    c.Draw();
    EXPECT_EQ(c.At(3.5, 0.5), kNothing);
}

// Pictures of play keep no pixels once loaded; when one of a family (a name
// up to its last '_') first shows, the others are read on other cores ahead
// of being shown, and each is then drawn from what was read.
TEST(SceneRenderer, APicturesFamilyIsReadAheadWhenOneOfItShows)
{
    Canvas c;
    // These two share the name up to the last '_', c_1, and so form a family; c_2_0 belongs to
    // another.
    const int32_t first = c.Picture("c_1_0.png", 0xff0000ff), second = c.Picture("c_1_1.png", 0x0000ffff);
    const int32_t other = c.Picture("c_2_0.png", 0x00ff00ff);
    for (int32_t id : {first, second, other})
        EXPECT_EQ(c.ctrl.Scene().images.at(id).picture->pixels, nullptr) << "no pixels kept after loading";
    const std::string secondFile = c.ctrl.Scene().images.at(second).picture->source;
    const std::string otherFile = c.ctrl.Scene().images.at(other).picture->source;
    EXPECT_FALSE(c.scene->ReadingAhead(secondFile));

    const int32_t a = c.ctrl.AddImageObject(1, 1, 1, 3, 3, 1, first);
    c.Draw();
    EXPECT_EQ(c.At(2, 2), kRed);
    // This stays true from the request until the picture is first shown, finished or not, so the
    // check does not depend on how fast the other cores are.
    EXPECT_TRUE(c.scene->ReadingAhead(secondFile)) << "the rest of the family, ahead of need";
    EXPECT_FALSE(c.scene->ReadingAhead(otherFile)) << "another family waits until it shows";

    c.ctrl.SetObjectImage(a, second);
    c.Draw();
    EXPECT_EQ(c.At(2, 2), kBlue);
    EXPECT_FALSE(c.scene->ReadingAhead(secondFile)) << "handed to its texture, then forgotten";
    // The first picture's texture is kept though no object shows it any more.
    EXPECT_EQ(c.scene->TextureCount(), 2u);
}

// A pass's kinds are known when it is set up: their pictures are read then,
// before any of them shows, and each is drawn from what was read.
TEST(SceneRenderer, PicturesAskedAheadAreReadBeforeTheyShow)
{
    Canvas c;
    // Two different families, so neither could be read ahead just because the other was shown.
    const int32_t walk = c.Picture("e_1_0.png", 0xff0000ff), hit = c.Picture("f_1_0.png", 0x0000ffff);
    const int32_t shown = c.Picture("shown.png", 0x00ff00ff);
    const std::string walkFile = c.ctrl.Scene().images.at(walk).picture->source;
    const std::string hitFile = c.ctrl.Scene().images.at(hit).picture->source;
    const std::string shownFile = c.ctrl.Scene().images.at(shown).picture->source;
    c.ctrl.AddImageObject(5, 0, 1, 7, 2, 1, shown);
    // Drawn before the request below, so that its texture already exists by then.
    c.Draw();

    // No image has the id 999; it has to be passed over without harm to the others.
    c.scene->ReadAhead(c.ctrl.Scene(), {walk, hit, shown, 999});
    EXPECT_TRUE(c.scene->ReadingAhead(walkFile));
    EXPECT_TRUE(c.scene->ReadingAhead(hitFile));
    EXPECT_FALSE(c.scene->ReadingAhead(shownFile)) << "already a texture: nothing to read";

    // The count already includes the picture drawn above, so the checks compare with this value
    // and not with zero.
    const uint64_t before = c.scene->FirstShowings();
    c.ctrl.AddImageObject(1, 1, 1, 3, 3, 1, hit);
    c.Draw();
    EXPECT_EQ(c.At(2, 2), kBlue);
    EXPECT_EQ(c.scene->FirstShowings(), before + 1) << "the frame that first drew it says so";
    c.Draw();
    EXPECT_EQ(c.scene->FirstShowings(), before + 1) << "drawn again from its texture";
    EXPECT_FALSE(c.scene->ReadingAhead(hitFile)) << "handed to its texture, then forgotten";
    EXPECT_TRUE(c.scene->ReadingAhead(walkFile)) << "still waiting for its first showing";
}

// Pictures asked ahead become textures between frames, a few at a time,
// once their pixels are in; the frame that first draws one then makes
// nothing, yet still counts as its first showing.
TEST(SceneRenderer, TexturesOfPicturesAskedAheadAreMadeBeforeTheyShow)
{
    Canvas c;
    const int32_t walk = c.Picture("e_1_0.png", 0xff0000ff), hit = c.Picture("f_1_0.png", 0x0000ffff);
    c.Draw();  // the scene the renderer draws from now on
    c.scene->ReadAhead(c.ctrl.Scene(), {walk, hit});
    EXPECT_EQ(c.scene->TexturesToMake(), 2u);
    EXPECT_EQ(c.scene->TextureCount(), 0u);
    // Helpers read the files; each call makes what is in (none while nothing is).
    for (int tries = 0; c.scene->TexturesToMake() > 0 && tries < 10000; ++tries)
        if (c.scene->MakeTexturesAhead(0.0) == 0)
            SDL_Delay(1);
    ASSERT_EQ(c.scene->TexturesToMake(), 0u);
    EXPECT_EQ(c.scene->TextureCount(), 2u) << "both made ahead of their first showing";
    EXPECT_FALSE(c.scene->ReadingAhead(c.ctrl.Scene().images.at(walk).picture->source));

    const uint64_t before = c.scene->FirstShowings();
    c.ctrl.AddImageObject(1, 1, 1, 3, 3, 1, hit);
    c.Draw();
    EXPECT_EQ(c.At(2, 2), kBlue);
    EXPECT_EQ(c.scene->FirstShowings(), before + 1) << "first drawn now, though made before";
    EXPECT_EQ(c.scene->TextureCount(), 2u) << "drawn from the texture made ahead";
    EXPECT_EQ(c.scene->MakeTexturesAhead(1.0), 0u) << "nothing left to make";
}

// The failure and finale pictures are numbered backgrounds shown one after
// another: while one shows, the next two are decoded on other cores.
TEST(SceneRenderer, TheNextNumberedBackgroundsAreReadAheadOfTheirTurn)
{
    Canvas c;
    const std::vector<uint32_t> colours = {0x0000ffff, 0x00ff00ff, 0xff0000ff, 0xffffffff};
    for (size_t i = 0; i < colours.size(); ++i)
        fixture::WritePicture(c.dir / ("g0" + std::to_string(i + 1) + ".png"), 8, 6, colours[i]);
    const auto native = [&](int n) { return c.files.NativePath(".\\g0" + std::to_string(n) + ".png"); };
    c.scene->ReadBackgroundsAhead({native(1)});
    EXPECT_TRUE(c.scene->ReadingBackgroundAhead(native(1)));
    c.ctrl.SetBackgroundImage(".\\g01.png");
    c.Draw();
    EXPECT_EQ(c.At(4.0, 3.0), 0x0000ffu) << "drawn from what was read ahead";
    EXPECT_FALSE(c.scene->ReadingBackgroundAhead(native(1))) << "handed out once";
    EXPECT_TRUE(c.scene->ReadingBackgroundAhead(native(2)));
    EXPECT_TRUE(c.scene->ReadingBackgroundAhead(native(3)));
    EXPECT_FALSE(c.scene->ReadingBackgroundAhead(native(4))) << "two ahead, no more";
    // Between frames the next one becomes its texture, at the size drawn.
    for (int tries = 0; c.scene->ReadingBackgroundAhead(native(2)) && tries < 10000; ++tries)
        if (c.scene->MakeTexturesAhead(0.0) == 0)
            SDL_Delay(1);
    ASSERT_FALSE(c.scene->ReadingBackgroundAhead(native(2)));
    EXPECT_EQ(c.scene->TextureCount(), 2u) << "the one shown and the one made ahead";
    c.ctrl.SetBackgroundImage(".\\g02.png");
    c.Draw();
    EXPECT_EQ(c.At(4.0, 3.0), 0x00ff00u) << "drawn from the texture made ahead";
    EXPECT_EQ(c.scene->TextureCount(), 1u) << "the one before it went";
    EXPECT_TRUE(c.scene->ReadingBackgroundAhead(native(4)));
    c.ctrl.SetBackgroundImage(".\\g03.png");
    c.Draw();
    EXPECT_EQ(c.At(4.0, 3.0), 0xff0000u) << "read ahead, its texture not made yet: made now";
}

// A failure ends on the play background it began over: asked ahead while it
// still shows, it is made only once another has taken its place.
TEST(SceneRenderer, ABackgroundAskedWhileItShowsIsMadeForItsNextShowing)
{
    Canvas c;
    fixture::WritePicture(c.dir / "play.png", 8, 6, 0x00ff00ff);
    fixture::WritePicture(c.dir / "fail.png", 8, 6, 0x0000ffff);
    const std::string play = c.files.NativePath(".\\play.png");
    c.ctrl.SetBackgroundImage(".\\play.png");
    c.Draw();
    c.scene->ReadBackgroundsAhead({play});
    for (int i = 0; i < 200; ++i) {
        c.scene->MakeTexturesAhead(0.0);
        SDL_Delay(1);
    }
    EXPECT_EQ(c.scene->TextureCount(), 1u) << "not made again while it shows";
    c.ctrl.SetBackgroundImage(".\\fail.png");
    c.Draw();
    EXPECT_EQ(c.At(4.0, 3.0), 0x0000ffu);
    for (int tries = 0; c.scene->ReadingBackgroundAhead(play) && tries < 10000; ++tries)
        if (c.scene->MakeTexturesAhead(0.0) == 0)
            SDL_Delay(1);
    EXPECT_EQ(c.scene->TextureCount(), 2u) << "made once another shows";
    c.ctrl.SetBackgroundImage(".\\play.png");
    c.Draw();
    EXPECT_EQ(c.At(4.0, 3.0), 0x00ff00u);
    EXPECT_EQ(c.scene->TextureCount(), 1u);
}

// A skipped opening leaves its next pictures read ahead and never shown: a
// pass's own ask lets them go, so only what may still show is held.
TEST(SceneRenderer, ABackgroundAskThatReplacesLetsGoWhatWasAheadBefore)
{
    Canvas c;
    for (const char* name : {"a01.png", "a02.png", "a03.png", "g01.png"})
        fixture::WritePicture(c.dir / name, 8, 6, 0x0000ffff);
    const auto native = [&](const std::string& name) { return c.files.NativePath(".\\" + name); };
    c.ctrl.SetBackgroundImage(".\\a01.png");
    c.Draw();
    for (int tries = 0; c.scene->ReadingBackgroundAhead(native("a02.png")) && tries < 10000; ++tries)
        if (c.scene->MakeTexturesAhead(0.0) == 0)
            SDL_Delay(1);
    ASSERT_EQ(c.scene->TextureCount(), 2u) << "the opening's next picture made ahead";
    c.scene->ReadBackgroundsAhead({native("g01.png")}, true);
    EXPECT_EQ(c.scene->TextureCount(), 1u) << "only the one shown is left";
    EXPECT_FALSE(c.scene->ReadingBackgroundAhead(native("a03.png")));
    EXPECT_TRUE(c.scene->ReadingBackgroundAhead(native("g01.png")));
}

// A lost pass sets the next one up (a replacing ask) on the very tick that
// brings the play background back: its texture made ahead is kept for that
// frame, not let go with what was skipped.
TEST(SceneRenderer, AReplacingAskKeepsTheBackgroundTheSceneShowsNext)
{
    Canvas c;
    fixture::WritePicture(c.dir / "play.png", 8, 6, 0x00ff00ff);
    fixture::WritePicture(c.dir / "g01.png", 8, 6, 0x0000ffff);
    const std::string play = c.files.NativePath(".\\play.png");
    c.ctrl.SetBackgroundImage(".\\g01.png");
    c.Draw();
    c.scene->ReadBackgroundsAhead({play});
    for (int tries = 0; c.scene->ReadingBackgroundAhead(play) && tries < 10000; ++tries)
        if (c.scene->MakeTexturesAhead(0.0) == 0)
            SDL_Delay(1);
    ASSERT_EQ(c.scene->TextureCount(), 2u) << "the play background made ahead";
    c.ctrl.SetBackgroundImage(".\\play.png");
    c.scene->ReadBackgroundsAhead({c.files.NativePath(".\\g01.png")}, true);
    EXPECT_EQ(c.scene->TextureCount(), 2u) << "the one the next frame draws stays";
    c.Draw();
    EXPECT_EQ(c.At(4.0, 3.0), 0x00ff00u);
    EXPECT_EQ(c.scene->TextureCount(), 1u) << "drawn from it; the one before went";
}

TEST(SceneRenderer, FramePicturesAreReadAgainWhenFirstShown)
{
    Canvas c;
    const int32_t red = c.Picture("red.png", 0xff0000ff);
    // Written directly and not through Picture, which would also load it as an image of its own.
    fixture::WritePicture(c.dir / "frame.png", 4, 4, 0x0000ffff);
    ASSERT_TRUE(c.ctrl.AddFrameImage(".\\frame.png"));
    EXPECT_EQ(c.ctrl.Scene().framePictures[0]->pixels, nullptr) << "not kept in memory until shown";
    c.ctrl.AddImageObject(1, 1, 1, 3, 3, 1, red);
    c.Draw();
    EXPECT_EQ(c.At(2, 2), kRed);
    // No image has chosen a frame yet, so there is no turn to read ahead for.
    EXPECT_FALSE(c.scene->ReadingAhead(c.ctrl.Scene().framePictures[0]->source));
    c.ctrl.SetFrameImage(red, 0);
    c.Draw();
    EXPECT_EQ(c.At(2, 2), kBlue) << "the frame picture shown instead";
}

TEST(SceneRenderer, TheNextFramePicturesAreReadAheadOfTheirTurn)
{
    Canvas c;
    const int32_t red = c.Picture("red.png", 0xff0000ff);
    // Blue, green, white and black, in 0xRRGGBBAA: four different colours, so a wrong frame shows
    // at once.
    const uint32_t colours[] = {0x0000ffff, 0x00ff00ff, 0xffffffff, 0x000000ff};
    for (int i = 0; i < 4; ++i) {
        fixture::WritePicture(c.dir / ("f" + std::to_string(i) + ".png"), 4, 4, colours[i]);
        ASSERT_TRUE(c.ctrl.AddFrameImage(".\\f" + std::to_string(i) + ".png"));
    }
    // A reference to the scene's own list; its sources serve as the keys for ReadingAhead.
    const auto& frames = c.ctrl.Scene().framePictures;
    c.ctrl.AddImageObject(1, 1, 1, 3, 3, 1, red);
    c.ctrl.SetFrameImage(red, 0);
    c.Draw();
    EXPECT_EQ(c.At(2, 2), kBlue);
    EXPECT_TRUE(c.scene->ReadingAhead(frames[1]->source));
    EXPECT_TRUE(c.scene->ReadingAhead(frames[2]->source));
    EXPECT_FALSE(c.scene->ReadingAhead(frames[3]->source)) << "two ahead, no more";
    // Just frame 0 counts: the image's own red picture was not drawn, and frames read ahead are
    // not textures yet.
    EXPECT_EQ(c.scene->TextureCount(), 1u);
    c.ctrl.SetFrameImage(red, 1);
    c.Draw();
    EXPECT_EQ(c.At(2, 2), 0x00ff00u);
    EXPECT_FALSE(c.scene->ReadingAhead(frames[1]->source));
    // With frame 1 shown the two ahead are 2 and 3, so 3 joins now.
    EXPECT_TRUE(c.scene->ReadingAhead(frames[3]->source));
    EXPECT_EQ(c.scene->TextureCount(), 1u) << "the texture of a frame no longer shown goes";

    // While another image still shows a frame, its texture stays.
    const int32_t other = c.Picture("other.png", 0xff0000ff);
    c.ctrl.AddImageObject(4, 1, 1, 6, 3, 1, other);
    c.ctrl.SetFrameImage(other, 1);
    c.ctrl.SetFrameImage(red, 2);
    c.Draw();
    EXPECT_EQ(c.At(5, 2), 0x00ff00u);
    EXPECT_EQ(c.At(2, 2), 0xffffffu);
    // Frame 1 on the one image and frame 2 on the other.
    EXPECT_EQ(c.scene->TextureCount(), 2u);
    c.ctrl.SetFrameImage(red, 0);
    c.Draw();
    EXPECT_EQ(c.At(2, 2), kBlue) << "shown again: read again from its file";
    // Frame 2 is shown by nobody now and goes, frame 0 comes back, and frame 1 stays for the other
    // image.
    EXPECT_EQ(c.scene->TextureCount(), 2u);
}

TEST(SceneRenderer, TheBackgroundFillsTheBackdropUnderEverything)
{
    Canvas c;
    fixture::WritePicture(c.dir / "bk.png", 8, 6, 0x00ff00ff);
    const int32_t red = c.Picture("red.png", 0xff0000ff);
    c.ctrl.AddImageObject(1, 1, 1, 2, 2, 1, red);
    c.ctrl.SetBackgroundImage(".\\bk.png");
    c.Draw();
    // This point and the next lie outside the 8 by 6 view, so the background must reach past the
    // scene's own area.
    EXPECT_EQ(c.At(-1.0, 0.0), 0x00ff00u);
    EXPECT_EQ(c.At(10.2, 6.1), 0x00ff00u);
    EXPECT_EQ(c.At(1.5, 1.5), kRed);
    // The green picture was shown until now, so a failed load must also drop the old background.
    c.ctrl.SetBackgroundImage(".\\missing.png");
    c.Draw();
    EXPECT_EQ(c.At(-1.0, 0.0), kNothing) << "a background that cannot be read shows nothing";
    EXPECT_EQ(c.At(1.5, 1.5), kRed);
}

// A JPEG (no alpha) goes to its texture as decoded; a half-transparent PNG
// shows the border colour through it.
TEST(SceneRenderer, OpaqueAndTranslucentBackgroundsBothShow)
{
    Canvas c;
    fixture::WritePicture(c.dir / "bk.jpg", 16, 16, 0x0000ffff);
    // White with alpha 0. If the alpha were ignored the sample would be white, and if the old
    // background stayed it would be blue; the border colour rules out both.
    fixture::WritePicture(c.dir / "half.png", 8, 6, 0xffffff00);
    c.ctrl.SetBackgroundImage(".\\bk.jpg");
    c.Draw();
    const uint32_t blue = c.At(4.0, 3.0);
    EXPECT_LE(blue >> 16, 8u) << std::hex << blue;  // a JPEG is near, not exactly, its colour
    EXPECT_LE((blue >> 8) & 0xff, 8u) << std::hex << blue;
    EXPECT_GE(blue & 0xff, 0xf0u) << std::hex << blue;
    c.ctrl.SetBackgroundImage(".\\half.png");
    c.Draw();
    EXPECT_EQ(c.At(4.0, 3.0), kNothing) << "wholly transparent: the border colour under it";
}

}  // namespace
