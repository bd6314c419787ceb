// --check on the pictures of a pack in another language (lang/zh/): each is
// named with what is wrong; a good one says nothing.
#include <gtest/gtest.h>

#include <sstream>

#include "CurFormat.h"
#include "data/DataCheck.h"
#include "support/Fixture.h"

namespace {

// A pack that checks clean, its pass pictures real 8 x 4 pictures.
void CleanPack(const fixture::TempDir& dir)
{
    // The number 201 returns in the pass line and in the c_201_ picture names below, so change
    // them together.
    fixture::WriteFile(dir / "test.ini", "[c201]\nnormal=1_100\ndestroy=2_100\n[pass1]\ng1=201_10_1_7\n");
    // One letter is enough content here: the clean run reports nothing about these files, although
    // they are no pictures.
    auto placeholder = [&](const std::string& rel) { fixture::WriteFile(dir / rel, "p"); };
    // 50005 is left out of the series, and the check still finds the pack clean.
    for (int k : {50001, 50002, 50003, 50004, 50006, 50007, 50008, 50009, 50010, 50011, 50012})
        placeholder("gameresource/gameimgs/base/b_50000_" + std::to_string(k) + ".png");
    for (int k : {60001, 60002})
        placeholder("gameresource/gameimgs/base/b_60000_" + std::to_string(k) + ".png");
    for (int g : {70000, 70001})
        for (int k = 70001; k <= 70005; ++k)
            placeholder("gameresource/gameimgs/base/b_" + std::to_string(g) + "_" + std::to_string(k) + ".png");
    for (int k = 1; k <= 7; ++k)
        placeholder("gameresource/gameimgs/base/b_71000_" + std::to_string(k) + ".png");
    for (int k : {1, 101, 102})
        placeholder("gameresource/gameimgs/c_201_" + std::to_string(k) + ".png");
    placeholder("gameresource/gameimgs/e_20000_2.png");
    for (int k = 2; k <= 10; ++k)
        placeholder("gameresource/proc/xing" + std::string(k < 10 ? "0" : "") + std::to_string(k) + ".png");
    // These need real pixels, because a language version is compared with the size of the pack's
    // own picture.
    for (int i = 1; i <= 18; ++i)
        fixture::WritePicture(dir / ("gameresource/proc/k" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".png"),
                              8, 4);
    for (int s = 1; s <= 2; ++s)
        for (int i = 1; i <= 5; ++i)
            placeholder("gameresource/proc/gs_" + std::to_string(s) + "_" + std::to_string(i) + ".png");
    for (int k = 1; k <= 18; ++k)
        fixture::WriteWave(dir / ("gameresource/sound/s_20000_" + std::to_string(k) + ".wav"));
    for (int k = 31; k <= 34; ++k)
        fixture::WriteWave(dir / ("gameresource/sound/s_20000_" + std::to_string(k) + ".wav"));
    // 256 pixels fill a cursor of 16 x 16.
    for (int k = 1; k <= 3; ++k)
        fixture::WriteFile(dir / ("gameresource/cur/cursor" + std::to_string(k) + ".cur"),
                           curformat::Write(16, std::vector<curformat::Pixel>(256), 0, 0));
}

// Returns the whole report and hands the result code back through status. The callers start status
// at -1, so a 0 afterwards must come from the check.
std::string Check(const fixture::TempDir& dir, int& status)
{
    std::ostringstream out;
    status = RunDataCheck(dir.path(), out);
    return out.str();
}

TEST(LanguagePictureCheck, AGoodChinesePictureSaysNothing)
{
    fixture::TempDir dir;
    CleanPack(dir);
    // Same 8 x 4 size as the pack's own k01.png, so there is nothing to report.
    fixture::WritePicture(dir / "lang/zh/gameresource/proc/k01.png", 8, 4, 0xC06030FF);
    int status = -1;
    // The whole output is compared, so one extra line about any file of the pack would fail the
    // test. This also guards CleanPack, on which the next test builds.
    EXPECT_EQ(Check(dir, status), "no problems found\n");
    EXPECT_EQ(status, 0);
}

TEST(LanguagePictureCheck, EachBadChinesePictureIsNamedWithWhatIsWrong)
{
    fixture::TempDir dir;
    CleanPack(dir);
    const std::string zh = dir / "lang/zh/gameresource/proc/";
    // The one good picture among the bad ones; the last check makes sure it is not named.
    fixture::WritePicture(zh + "k01.png", 8, 4);
    // Readable, but 6 wide where the pack's own k02.png is 8.
    fixture::WritePicture(zh + "k02.png", 6, 4);
    fixture::WriteFile(zh + "k03.png", "not a picture");
    // A readable picture of the usual size. Its only trouble is that the pack stops at k18, so it
    // has no original to stand for.
    fixture::WritePicture(zh + "k99.png", 8, 4);
    // Size and name both fit an original, so only the language folder can be the reason for this
    // warning.
    fixture::WritePicture(dir / "lang/fr/gameresource/proc/k01.png", 8, 4);
    // Lies directly in lang/, outside any language folder, so no picture's path can be made from
    // it.
    fixture::WriteFile(dir / "lang/notes.txt", "x");
    int status = -1;
    const std::string output = Check(dir, status);
    EXPECT_EQ(status, 0) << "the game goes on with the English pictures";
    const std::string own = dir / "gameresource/proc/";
    // Each line is searched for separately, so the order of the warnings is left open. The newline
    // added to the search text pins the end of the message, and the path at its front ties each
    // reason to its file.
    for (const std::string& line : {
             zh + "k02.png: warning: is 6 x 4 but " + own + "k02.png is 8 x 4; it must be the same size, since the "
                  "game places it and writes into it in that picture's pixels",
             zh + "k03.png: warning: cannot be read as a picture (not a PNG, JPEG, BMP or cursor file); the game "
                  "shows " + own + "k03.png in its place",
             zh + "k99.png: warning: stands for " + own + "k99.png, which is no picture of the pack; the game never "
                  "shows it",
             dir / "lang/fr/gameresource/proc/k01.png" + ": warning: is in lang/fr/, a language the game does not "
                  "show (only lang/zh/, to a player who reads Chinese)",
             dir / "lang/notes.txt" + ": warning: stands for no picture: a picture's version in a language goes "
                  "into lang/<language>/ under the picture's own path",
         })
        EXPECT_NE(output.find(line + "\n"), std::string::npos) << "missing: " << line << "\n--- output:\n" << output;
    // The French k01.png is named in the output too; searching with the zh folder in front keeps
    // the two apart.
    EXPECT_EQ(output.find(zh + "k01.png"), std::string::npos) << output;
}

}  // namespace
