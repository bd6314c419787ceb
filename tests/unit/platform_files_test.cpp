/*
 * Checks how FileSystem turns the game's backslash paths into native paths below a root folder,
 * and how it reads, lists, copies and creates through them. Apart from the first test, which uses
 * a fixed root, the tests plant files in a temporary folder of their own, build a FileSystem on it
 * and ask by game path. Planting goes by native path, around the FileSystem, so it has to notice
 * what is on disk by itself. No state passes from one test to another, so their order is free.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/Fixture.h"

namespace {

using Paths = std::vector<std::string>;

TEST(PlatformFiles, NativePathMapsGamePathsBelowTheResourcesFolder)
{
    // Nothing is planted below this root, so the table shows the plain rewriting: a leading ".\"
    // and a trailing separator go, and a path that starts with "/" is not put below the root.
    const FileSystem files("/games/tesmar");
    const struct {
        const char* game;
        const char* native;
    } cases[] = {
        {".\\gameresource\\proc\\bk1.jpg", "/games/tesmar/gameresource/proc/bk1.jpg"},
        {"gameresource\\sound", "/games/tesmar/gameresource/sound"},
        {".\\", "/games/tesmar"},
        {".\\test.ini", "/games/tesmar/test.ini"},
        // A data folder made of a native documents path and game-style parts.
        {"/home/p/Documents\\Tesmar3DSet\\test.ini", "/home/p/Documents/Tesmar3DSet/test.ini"},
        {"/home/p/Documents\\Tesmar3DSet\\", "/home/p/Documents/Tesmar3DSet"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files.NativePath(c.game), c.native) << c.game;
}

TEST(PlatformFiles, PathsFindFilesWhoseLetterCaseDiffers)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "GameResource/Proc/BK1.jpg", "x");
    const FileSystem files(dir.path());
    EXPECT_EQ(files.NativePath(".\\gameresource\\proc\\bk1.jpg"), dir / "GameResource/Proc/BK1.jpg");
    EXPECT_TRUE(files.FileExists(".\\gameresource\\proc\\bk1.jpg"));
    std::string bytes;
    EXPECT_TRUE(files.ReadWhole("GAMERESOURCE\\PROC\\bk1.JPG", bytes));
    EXPECT_EQ(bytes, "x");
    // Matching without letter case must not settle for the neighbour BK1.jpg.
    EXPECT_FALSE(files.FileExists(".\\gameresource\\proc\\bk2.jpg"));
}

TEST(PlatformFiles, LetterCaseIsMatchedAtEveryDepthAndMissingPathsStayAsSpelled)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "GameResource/Proc/BK1.jpg", "x");
    fixture::WriteFile(dir / "GameResource/sound/s1.wav", "x");
    fixture::WriteFile(dir / "top.INI", "x");
    const FileSystem files(dir.path());
    // The rows with a missing last part expect the whole path as spelled:
    // "gameresource\proc\bk2.jpg" keeps its small letters although GameResource/Proc exists. A "."
    // inside the path stays in the result; only a leading one is dropped.
    const struct {
        const char* game;
        // A string, not a char pointer, because the temporary folder's name is known only at run
        // time.
        std::string native;
    } cases[] = {
        {"GameResource\\Proc\\BK1.jpg", dir / "GameResource/Proc/BK1.jpg"},  // as spelled
        {"GameResource\\Proc\\bk1.JPG", dir / "GameResource/Proc/BK1.jpg"},  // the file's own name
        {"gameresource\\Proc\\BK1.jpg", dir / "GameResource/Proc/BK1.jpg"},  // a folder above
        {"gameresource\\PROC\\bk1.jpg", dir / "GameResource/Proc/BK1.jpg"},  // every part
        {".\\gameresource\\.\\SOUND\\S1.wav", dir / "GameResource/./sound/s1.wav"},
        {"TOP.ini", dir / "top.INI"},
        {"gameresource\\proc\\bk2.jpg", dir / "gameresource/proc/bk2.jpg"},  // no such file
        {"gameresource\\nosuch\\bk1.jpg", dir / "gameresource/nosuch/bk1.jpg"},  // no such folder
        {"nosuch\\deeper\\x.png", dir / "nosuch/deeper/x.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files.NativePath(c.game), c.native) << c.game;
}

// A folder's listing is kept between look-ups, but never past a change.
TEST(PlatformFiles, AFileAddedAfterALookUpIsFoundByTheNextOne)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "fresh/a.png", "x");
    // Planted before the folder's time is set back, since adding an entry would renew that time.
    fixture::WriteFile(dir / "old/a.png", "x");
    // A folder last changed long ago is listed once and its listing kept.
    std::filesystem::last_write_time(dir / "old", std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const FileSystem files(dir.path());
    // Both ages are tried because two changes close together can leave a folder with the same time
    // stamp, so the time alone may not reveal the second.
    for (const char* folder : {"fresh", "old"}) {
        const std::string game = std::string(folder) + "\\NEW.png";
        // This look-up comes before the file is written, so that any listing kept from it lacks
        // new.PNG and has to be renewed.
        EXPECT_EQ(files.NativePath(game), dir / (std::string(folder) + "/NEW.png")) << folder;
        EXPECT_FALSE(files.FileExists(game)) << folder;
        fixture::WriteFile(dir / (std::string(folder) + "/new.PNG"), "y");
        EXPECT_EQ(files.NativePath(game), dir / (std::string(folder) + "/new.PNG")) << folder;
        EXPECT_TRUE(files.FileExists(game)) << folder;
        // Gone again: the path is left as spelled, not pointed at the removed file.
        std::filesystem::remove(dir / (std::string(folder) + "/new.PNG"));
        EXPECT_EQ(files.NativePath(game), dir / (std::string(folder) + "/NEW.png")) << folder;
    }
}

TEST(PlatformFiles, FileExistsTakesWildcardsInTheLastPart)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "gameresource/gameimgs/a_1002_3.PNG", "x");
    const FileSystem files(dir.path());
    const struct {
        const char* path;
        bool found;
    } cases[] = {
        {".\\gameresource\\gameimgs\\*", true},
        {".\\gameresource\\gameimgs\\*.png", true},       // letter case ignored, as on Windows
        {".\\GameResource\\gameimgs\\a_????_3.png", true},
        {".\\gameresource\\gameimgs\\*.jpg", false},
        {".\\gameresource\\nosuch\\*", false},
        {".\\gameresource\\gameimgs", true},               // a folder is an entry too
    };
    for (const auto& c : cases)
        EXPECT_EQ(files.FileExists(c.path), c.found) << c.path;
}

TEST(PlatformFiles, ListFilesGoesDepthFirstInNameOrderSkippingDotNames)
{
    fixture::TempDir dir;
    for (const char* rel : {"imgs/b.png", "imgs/a/z.png", "imgs/a/.hidden.png", "imgs/.git/x", "imgs/c/d/e.png",
                            "imgs/A.png"})
        fixture::WriteFile(dir / rel, "x");
    const FileSystem files(dir.path());
    // Starts with an entry to show that ListFiles appends and does not clear the vector.
    Paths out{"kept"};
    files.ListFiles(".\\imgs", out);
    // Capitals sort before small letters, so A.png precedes the folder a; with letter case
    // ignored, "a" would come before "a.png". A folder's files appear where its own name sorts,
    // which puts a\z.png ahead of b.png.
    EXPECT_EQ(out, (Paths{"kept", ".\\imgs\\A.png", ".\\imgs\\a\\z.png", ".\\imgs\\b.png", ".\\imgs\\c\\d\\e.png"}));
    Paths none;
    files.ListFiles(".\\nosuch", none);
    EXPECT_TRUE(none.empty());
}

// The listing's own word on an entry's type is taken for plain files; a link
// is listed as what it leads to, and a broken one as a file, as before.
TEST(PlatformFiles, LinksAreListedAsWhatTheyLeadTo)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "pics/a.png", "x");
    fixture::WriteFile(dir / "other/x.png", "x");
    // A relative link target counts from the folder holding the link, so this one means pics/a.png
    // and the next one the folder beside pics.
    std::filesystem::create_symlink("a.png", dir / "pics/l.png");
    std::filesystem::create_directory_symlink("../other", dir / "pics/d");
    std::filesystem::create_symlink("nowhere.png", dir / "pics/z.png");
    const FileSystem files(dir.path());
    Paths out;
    files.ListFiles(".\\pics", out);
    // The file in the linked folder is listed below the link's name, d, not below other.
    EXPECT_EQ(out, (Paths{".\\pics\\a.png", ".\\pics\\d\\x.png", ".\\pics\\l.png", ".\\pics\\z.png"}));
}

TEST(PlatformFiles, FoldersAreMadeWithTheirParentsAndCopiesReplaceTheTarget)
{
    fixture::TempDir dir;
    const FileSystem files(dir.path());
    EXPECT_TRUE(files.CreateFolder(".\\docs\\Tesmar3DSet\\"));
    EXPECT_TRUE(files.IsFolder(".\\docs\\Tesmar3DSet"));
    fixture::WriteFile(dir / "test.ini", "new");
    // Longer than the new content on purpose: a copy that did not cut the target would leave "new
    // and longer".
    fixture::WriteFile(dir / "docs/Tesmar3DSet/test.ini", "old and longer");
    EXPECT_TRUE(files.CopyFileOver(".\\test.ini", ".\\docs\\Tesmar3DSet\\test.ini"));
    EXPECT_EQ(fixture::ReadFile(dir / "docs/Tesmar3DSet/test.ini"), "new");
    EXPECT_FALSE(files.CopyFileOver(".\\nosuch.dat", ".\\docs\\Tesmar3DSet\\nosuch.dat"));
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(fixture::Exists(dir / "docs/Tesmar3DSet/nosuch.dat"));
    // Below a regular file no folder can be made.
    EXPECT_FALSE(files.CreateFolder(".\\test.ini\\sub"));
}

}  // namespace

TEST(PlatformFilesLoops, AFolderLinkedIntoItselfIsListedInBoundedTime)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "pics/a_1_2.png", "x");
    std::filesystem::create_directory_symlink(dir / "pics", dir / "pics/again");
    FileSystem files(dir.path());
    std::vector<std::string> listed;
    files.ListFiles(".\\pics", listed);
    // Stops the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(listed.empty());
    // The file comes before the link because "_" sorts before "g" in "a_1_2.png" and "again".
    EXPECT_EQ(listed.front(), ".\\pics\\a_1_2.png");
    // A loose bound: how often the file may repeat through the link is left open here.
    EXPECT_LT(listed.size(), 1000u);
}
