/*
 * Drives the drawing control through its public calls and then reads the scene model it keeps,
 * without opening a window. Each test builds its own control over a temporary folder, writes the
 * pictures it needs, loads them by Windows-style relative paths and uses the returned ids in later
 * calls. Calls that fail answer with 0 or false, and the tests check that such calls leave the
 * model as it was, apart from a missing frame picture, which still takes an index. The trace goes
 * to a string, so a test can also check what was logged.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "draw/CTesmarctrl1.h"
#include "main/JsonlTrace.h"
#include "platform/Files.h"
#include "platform/Timers.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "support/Fixture.h"

namespace {

// A drawing control over a folder of pictures, tracing into a string.
struct Control {
    // Member order matters here: `files` is built from `dir`, and `trace` from `traceText` and
    // `clock`. `ctrl` comes last and so is destroyed first, while everything attached to it still
    // exists.
    fixture::TempDir dir;
    FileSystem files{dir.path()};
    SdlImageDecoder decoder;
    TimerQueue clock;
    std::ostringstream traceText;
    JsonlTrace trace{traceText, clock};
    CTesmarctrl1 ctrl;
    // The control is handed the addresses of sibling members, so a Control has to stay where it
    // was constructed.
    Control() { ctrl.Attach(&decoder, &files, &trace); }
    const SceneModel& scene() const { return ctrl.Scene(); }
};

TEST(SceneModel, PictureObjectsGetIdsAboveZeroAndReportTheirImage)
{
    Control c;
    fixture::WritePicture(c.dir / "gameresource/proc/a.png");
    const int32_t image = c.ctrl.LoadImageFile(".\\gameresource\\proc\\a.png");
    ASSERT_GT(image, 0);
    const int32_t first = c.ctrl.AddImageObject(0, 0, 1, 1, 1, 1, image);
    // Image 0 means no picture. The object is still created with a valid id and can be given an
    // image later.
    const int32_t second = c.ctrl.AddImageObject(1, 0, 1, 2, 1, 1, 0);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(c.ctrl.GetObjectImage(first), image);
    EXPECT_EQ(c.ctrl.GetObjectImage(second), 0);
    EXPECT_TRUE(c.ctrl.SetObjectImage(second, image));
    EXPECT_EQ(c.ctrl.GetObjectImage(second), image);
    EXPECT_EQ(c.ctrl.GetObjectImage(12345), 0);     // no such object: none
    EXPECT_FALSE(c.ctrl.SetObjectImage(12345, image));
    EXPECT_TRUE(c.ctrl.SetObjectHidden(first, true));
    EXPECT_TRUE(c.scene().objects.at(first).hidden);
}

// A file that is absent and one that cannot be decoded look the same to the caller: both give 0
// and add no entry to `images`.
TEST(SceneModel, LoadImageFileGivesZeroForAMissingOrBrokenFile)
{
    Control c;
    fixture::WriteFile(c.dir / "broken.jpg", "this is not a picture");
    fixture::WritePicture(c.dir / "good.jpg");
    EXPECT_EQ(c.ctrl.LoadImageFile(".\\missing.jpg"), 0);
    EXPECT_EQ(c.ctrl.LoadImageFile(".\\broken.jpg"), 0);
    const int32_t good = c.ctrl.LoadImageFile(".\\good.jpg");
    EXPECT_GT(good, 0);
    EXPECT_EQ(c.scene().images.size(), 1u);
    // The raw string holds two backslashes because JSON escapes the single one in the path.
    EXPECT_NE(c.traceText.str().find(R"("op": "LoadImageFile", "args": [".\\broken.jpg"], "ret": 0})"),
              std::string::npos);
}

// A text is identified by its position within the image. "500" at (3,2) is dropped when "495"
// arrives at the same spot, and the newcomer goes to the end, so "x" at (20,2) moves up to index
// 0.
TEST(SceneModel, TextWrittenAtOneSpotKeepsOnlyTheLatest)
{
    Control c;
    fixture::WritePicture(c.dir / "n.png", 40, 20);
    const int32_t image = c.ctrl.LoadImageFile(".\\n.png");
    ASSERT_GT(image, 0);
    EXPECT_TRUE(c.ctrl.DrawTextOnImage(image, "500", 255, 255, 0, 3, 2, "Arial", 12));
    EXPECT_TRUE(c.ctrl.DrawTextOnImage(image, "x", 0, 0, 0, 20, 2, "Arial", 12));
    EXPECT_TRUE(c.ctrl.DrawTextOnImage(image, "495", 255, 255, 0, 3, 2, "Arial", 12));
    const auto& texts = c.scene().images.at(image).texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "x");
    EXPECT_EQ(texts[1].text, "495");
    // Only one image was loaded, so the next id belongs to none and the call is refused.
    EXPECT_FALSE(c.ctrl.DrawTextOnImage(image + 1, "1", 0, 0, 0, 0, 0, "Arial", 12));
}

TEST(SceneModel, FramePicturesAreIndexedFromZeroInCallOrder)
{
    Control c;
    fixture::WritePicture(c.dir / "f0.png");
    fixture::WritePicture(c.dir / "f2.png");
    fixture::WritePicture(c.dir / "card.png");
    EXPECT_TRUE(c.ctrl.AddFrameImage(".\\f0.png"));
    EXPECT_FALSE(c.ctrl.AddFrameImage(".\\f1.png"));  // missing, but it still takes index 1
    EXPECT_TRUE(c.ctrl.AddFrameImage(".\\f2.png"));
    ASSERT_EQ(c.scene().framePaths.size(), 3u);
    EXPECT_EQ(c.scene().framePaths[2], ".\\f2.png");
    const int32_t image = c.ctrl.LoadImageFile(".\\card.png");
    EXPECT_TRUE(c.ctrl.SetFrameImage(image, 2));
    EXPECT_EQ(c.scene().images.at(image).frame, 2);
    // Three indices exist, 0 to 2, so 3 is just past the end. The refusal keeps the earlier choice
    // of 2.
    EXPECT_FALSE(c.ctrl.SetFrameImage(image, 3));
    EXPECT_EQ(c.scene().images.at(image).frame, 2);
}

// The view becomes the smallest and largest corner over both boxes. In y the corners are 0,
// -0.2001, 5.9999 and 6.2, which gives -0.2001 to 6.2. The boxes must exist when ZoomExtents runs,
// but the view outlives them.
TEST(SceneModel, TheStartUpBoxesFitTheViewAndAreGoneAgain)
{
    Control c;
    const double a1[3] = {0, 0, 0}, a2[3] = {-0.2001, -0.2001, -0.2001};
    const double b1[3] = {7.9999, 5.9999, 4.9999}, b2[3] = {8, 6.2, 5};
    const int32_t first = c.ctrl.AddBox(a1, a2);
    const int32_t second = c.ctrl.AddBox(b1, b2);
    c.ctrl.ZoomExtents();
    EXPECT_TRUE(c.ctrl.DeleteEntity(first));
    EXPECT_TRUE(c.ctrl.DeleteEntity(second));
    // The id is already gone, so a second delete reports false.
    EXPECT_FALSE(c.ctrl.DeleteEntity(second));
    EXPECT_TRUE(c.scene().boxes.empty());
    EXPECT_FLOAT_EQ(c.scene().viewX1, -0.2001f);
    EXPECT_FLOAT_EQ(c.scene().viewY1, -0.2001f);
    EXPECT_FLOAT_EQ(c.scene().viewX2, 8.0f);
    EXPECT_FLOAT_EQ(c.scene().viewY2, 6.2f);
}

// Moves collect in an offset kept apart from the rectangle: 0.5 + 0.5 gives tx 1.0, and -0.25 + 0
// gives ty -0.25. Setting a rectangle clears the offset; otherwise the object would land at 4
// instead of 3.
TEST(SceneModel, MovesAddUpAndANewRectangleStartsAfresh)
{
    Control c;
    const int32_t o = c.ctrl.AddImageObject(1, 1, 2, 2, 2, 2, 0);
    EXPECT_TRUE(c.ctrl.MoveObjectBy(o, 0.5f, -0.25f, 0));
    EXPECT_TRUE(c.ctrl.MoveObjectBy(o, 0.5f, 0, 0));
    EXPECT_FLOAT_EQ(c.scene().objects.at(o).tx, 1.0f);
    EXPECT_FLOAT_EQ(c.scene().objects.at(o).ty, -0.25f);
    EXPECT_TRUE(c.ctrl.SetObjectRect(o, 3, 3, 2, 4, 4, 2));
    EXPECT_FLOAT_EQ(c.scene().objects.at(o).tx, 0.0f);
    EXPECT_FLOAT_EQ(c.scene().objects.at(o).x1, 3.0f);
    EXPECT_FALSE(c.ctrl.MoveObjectBy(o + 100, 1, 1, 1));
}

}  // namespace
