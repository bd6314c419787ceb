// The picture of the player's language: where a version is looked for, when
// it is chosen, and how the game's decoder shows it without the game seeing
// any difference (paths, ids and the trace stay those of the picture itself).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "draw/CTesmarctrl1.h"
#include "main/JsonlTrace.h"
#include "main/WindowPictureLanguage.h"
#include "platform/Files.h"
#include "platform/LanguagePictures.h"
#include "platform/Timers.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "support/Fixture.h"

namespace {

// The version path is the root, then lang and the language, then the file's path below the root. A
// file outside the root gets its lang folder beside itself, and an empty language gives the file
// back unchanged.
TEST(LanguagePictures, AVersionIsLookedForBelowLangUnderThePicturesOwnPath)
{
    struct Case {
        const char* root;
        const char* file;
        const char* language;
        const char* version;
    };
    // The root "/r/" must not produce a double slash, and "/rx/bk.jpg" must not pass as lying
    // under "/r": a shared prefix is not enough, the match has to end at a folder boundary.
    const Case cases[] = {
        {"/r", "/r/gameresource/proc/k01.png", "zh", "/r/lang/zh/gameresource/proc/k01.png"},
        {"/r/", "/r/gameresource/gameimgs/ui_50000_50001.png", "zh", "/r/lang/zh/gameresource/gameimgs/ui_50000_50001.png"},
        {".", "./gameresource/proc/kc/S01.jpg", "zh", "./lang/zh/gameresource/proc/kc/S01.jpg"},
        // Outside the resources folder (bk.jpg beside the executable): beside the file.
        {"/r", "/opt/tesmar/bk.jpg", "zh", "/opt/tesmar/lang/zh/bk.jpg"},
        {"/r", "/rx/bk.jpg", "zh", "/rx/lang/zh/bk.jpg"},
        // No language: the file itself.
        {"/r", "/r/gameresource/proc/k01.png", "", "/r/gameresource/proc/k01.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageVersionPath(FileSystem(c.root), c.file, c.language), c.version)
            << c.file << " in " << c.language;
    EXPECT_EQ(LanguagePictureFolder("zh"), "lang/zh");
}

TEST(LanguagePictures, TheVersionIsChosenWhenThePackHasItElseThePictureItself)
{
    fixture::TempDir dir;
    FileSystem files(dir.path());
    fixture::WritePicture(dir / "gameresource/proc/both.png");
    fixture::WritePicture(dir / "lang/zh/gameresource/proc/both.png");
    fixture::WritePicture(dir / "gameresource/proc/english.png");
    // This picture has a French version only, so asking for "zh" must fall back to the picture
    // itself and not to another language.
    fixture::WritePicture(dir / "lang/fr/gameresource/proc/english.png");
    // A folder where the version would be is no version.
    fixture::WritePicture(dir / "gameresource/proc/folder.png");
    fixture::WritePicture(dir / "lang/zh/gameresource/proc/folder.png/inside.png");
    struct Case {
        std::string file;
        const char* language;
        std::string chosen;
    };
    const Case cases[] = {
        {dir / "gameresource/proc/both.png", "zh", dir / "lang/zh/gameresource/proc/both.png"},
        {dir / "gameresource/proc/both.png", "", dir / "gameresource/proc/both.png"},
        {dir / "gameresource/proc/english.png", "zh", dir / "gameresource/proc/english.png"},
        {dir / "gameresource/proc/english.png", "fr", dir / "lang/fr/gameresource/proc/english.png"},
        {dir / "gameresource/proc/folder.png", "zh", dir / "gameresource/proc/folder.png"},
        {dir / "gameresource/proc/missing.png", "zh", dir / "gameresource/proc/missing.png"},
    };
    // For a picture that does not exist the path asked for comes back unchanged, so the choice
    // itself reports no failure.
    for (const Case& c : cases)
        EXPECT_EQ(PictureFileIn(files, c.file, c.language), c.chosen) << c.file << " in " << c.language;
}

// A drawing control over a folder with a picture, a frame picture and a
// background, each with a Chinese version of another colour, decoding
// through the language's decoder.
struct Control {
    // The order of members matters. pictures is built from decoder and files, and trace from
    // traceText and clock. ctrl is given pointers to pictures, files and trace, so it stands after
    // them and is destroyed before them.
    fixture::TempDir dir;
    FileSystem files{dir.path()};
    SdlImageDecoder decoder;
    LanguagePictureDecoder pictures{decoder, files};
    TimerQueue clock;
    std::ostringstream traceText;
    JsonlTrace trace{traceText, clock};
    CTesmarctrl1 ctrl;
    explicit Control(const char* language = "")
    {
        // The language is set before Open loads anything, so the first decode already picks the
        // version.
        pictures.SetLanguage(language);
        ctrl.Attach(&pictures, &files, &trace);
        // Each picture and its version have the same size, 8 by 4, and differ in colour and path
        // alone, so the choice of file cannot show through the dimensions.
        for (const char* rel : {"gameresource/gameimgs/ui_50000_50001.png", "gameresource/proc/k01.png",
                                "gameresource/proc/bk1.jpg"}) {
            fixture::WritePicture(dir / rel, 8, 4, 0x3060C0FF);
            fixture::WritePicture(dir / (std::string("lang/zh/") + rel), 8, 4, 0xC06030FF);
        }
        // No version is written for this one, which makes it the fallback case in the tests below.
        fixture::WritePicture(dir / "gameresource/proc/plain.png", 8, 4, 0x00FF00FF);
    }
    // What the game does: a picture, a frame picture, a background, a plain picture.
    void Open()
    {
        // The id returned is the key under which the scene keeps the picture; PanelFile looks it
        // up again.
        panel = ctrl.LoadImageFile(".\\gameresource\\gameimgs\\ui_50000_50001.png");
        ctrl.AddFrameImage(".\\gameresource\\proc\\k01.png");
        ctrl.SetBackgroundImage(".\\gameresource\\proc\\bk1.jpg");
        plain = ctrl.LoadImageFile(".\\gameresource\\proc\\plain.png");
    }
    const SceneModel& scene() const { return ctrl.Scene(); }
    // source is the path of the file that was really decoded, unlike the image's path, which stays
    // as the game wrote it.
    std::string PanelFile() const { return scene().images.at(panel).picture->source; }
    std::string FrameFile() const { return scene().framePictures.at(0)->source; }
    int32_t panel = 0, plain = 0;
};

TEST(LanguagePictures, TheGameOpensTheVersionAndSeesNoDifference)
{
    // Each control has a temporary folder of its own, so the two traces can be equal only if no
    // real path gets into them.
    Control english, chinese("zh");
    english.Open();
    chinese.Open();
    EXPECT_EQ(english.traceText.str(), chinese.traceText.str()) << "the trace names the game's paths and ids";
    EXPECT_EQ(english.panel, chinese.panel);
    EXPECT_EQ(english.PanelFile(), english.dir / "gameresource/gameimgs/ui_50000_50001.png");
    EXPECT_EQ(chinese.PanelFile(), chinese.dir / "lang/zh/gameresource/gameimgs/ui_50000_50001.png");
    EXPECT_EQ(chinese.scene().images.at(chinese.panel).path, ".\\gameresource\\gameimgs\\ui_50000_50001.png");
    EXPECT_EQ(chinese.FrameFile(), chinese.dir / "lang/zh/gameresource/proc/k01.png");
    EXPECT_EQ(chinese.scene().images.at(chinese.plain).picture->source, chinese.dir / "gameresource/proc/plain.png");
    // The background is decoded when drawn: the window asks the decoder which file.
    EXPECT_EQ(chinese.pictures.FileFor(chinese.scene().backgroundFile),
              chinese.dir / "lang/zh/gameresource/proc/bk1.jpg");
    EXPECT_EQ(english.pictures.FileFor(english.scene().backgroundFile), english.dir / "gameresource/proc/bk1.jpg");
}

TEST(LanguagePictures, AChangeOfLanguageReachesThePicturesAlreadyOpened)
{
    Control c;
    c.Open();
    // These values are taken before the switch. Both version numbers must grow, the plain picture
    // must stay the same object, and the trace must not gain a line.
    const uint64_t shown = c.scene().shownVersion;
    const uint64_t panelVersion = c.scene().images.at(c.panel).version;
    const auto plainPicture = c.scene().images.at(c.plain).picture;
    const std::string traced = c.traceText.str();

    // The language has to be set first: RedecodeInLanguage is given no language and learns it from
    // the decoder.
    c.pictures.SetLanguage("zh");
    RedecodeInLanguage(c.ctrl.Scene(), c.pictures, c.files);
    EXPECT_EQ(c.PanelFile(), c.dir / "lang/zh/gameresource/gameimgs/ui_50000_50001.png");
    EXPECT_GT(c.scene().images.at(c.panel).version, panelVersion) << "the window draws it again";
    EXPECT_GT(c.scene().shownVersion, shown);
    EXPECT_EQ(c.FrameFile(), c.dir / "lang/zh/gameresource/proc/k01.png");
    EXPECT_EQ(c.scene().images.at(c.plain).picture, plainPicture) << "a picture without a version is kept";

    // Switching back must find the original files again, although the scene's pictures now name
    // the versions as their source.
    c.pictures.SetLanguage("");
    RedecodeInLanguage(c.ctrl.Scene(), c.pictures, c.files);
    EXPECT_EQ(c.PanelFile(), c.dir / "gameresource/gameimgs/ui_50000_50001.png");
    EXPECT_EQ(c.FrameFile(), c.dir / "gameresource/proc/k01.png");
    // Checked at the end, so it covers both switches.
    EXPECT_EQ(c.traceText.str(), traced) << "a change of language is no call of the game";
}

TEST(LanguagePictures, AVersionThatDoesNotDecodeLeavesThePictureItself)
{
    Control c("zh");
    // Overwrites the good version made by the constructor, before Open reads it. The file still
    // exists, so the choice by path would take it; falling back to the picture itself has to
    // happen when decoding fails.
    fixture::WriteFile(c.dir / "lang/zh/gameresource/gameimgs/ui_50000_50001.png", "not a picture");
    c.Open();
    ASSERT_GT(c.panel, 0) << "the game still gets its picture";
    EXPECT_EQ(c.PanelFile(), c.dir / "gameresource/gameimgs/ui_50000_50001.png");
}

}  // namespace
