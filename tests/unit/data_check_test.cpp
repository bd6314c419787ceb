#include <gtest/gtest.h>

#include <sstream>

#include "data/DataCheck.h"
#include "platform/IniFile.h"
#include "support/Fixture.h"

namespace {

struct CheckRun {
    int status = -1;
    std::string output;
    explicit CheckRun(const fixture::TempDir& dir)
    {
        std::ostringstream out;
        status = RunDataCheck(dir.path(), out);
        output = out.str();
    }
    bool Has(const std::string& line) const { return output.find(line + "\n") != std::string::npos; }
};

void Pictures(const fixture::TempDir& dir, const std::vector<std::string>& names)
{
    for (const auto& n : names)
        fixture::WriteFile(dir / ("gameresource/gameimgs/" + n), "p");
    for (const char* n : {"xing02", "xing03", "xing04", "xing05", "xing06", "xing07", "xing08", "xing09", "xing10"})
        fixture::WriteFile(dir / (std::string("gameresource/proc/") + n + ".png"), "p");
    for (int i = 1; i <= 18; ++i)
        fixture::WriteFile(dir / ("gameresource/proc/k" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".png"), "p");
    for (int s = 1; s <= 2; ++s)
        for (int i = 1; i <= 5; ++i)
            fixture::WriteFile(dir / ("gameresource/proc/gs_" + std::to_string(s) + "_" + std::to_string(i) + ".png"), "p");
}

TEST(DataCheck, ABrokenFileShowsEveryProblemWithItsLine)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "test.ini",
                       "[c201]\n"                    // 1
                       "beataction=1_2_3\n"          // 2  stops the set-up
                       "beat=300\n"                  // 3  wraps
                       "normal=1_100\n"              // 4  (201, 1) has a picture
                       "createtime=0\n"              // 5
                       "beatacton=1_2\n"             // 6  typo
                       "[c202]\n"                    // 7
                       "destroy=5_100\n"             // 8  no (20000, 5) picture
                       "vector=1_2\n"                // 9  stops the set-up
                       "[pass1]\n"                   // 10
                       "g1=201_10_1_7\n"             // 11 kind 201 has no destroy frames
                       "g2=999_10_1_7\n"             // 12 undefined kind
                       "g3=0_10_1_7\n"               // 13 blocks the pass
                       "g4=202_10\n"                 // 14 stops the set-up
                       "[setting]\n"                 // 15
                       "money=500\n");               // 16
    Pictures(dir, {"c_201_1.png", "c_201_0.png", "readme.txt"});
    const CheckRun run(dir);
    EXPECT_EQ(run.status, 1);
    const char* lines[] = {
        "test.ini:2: [c201] beataction: odd number of pieces in \"1_2_3\"",
        "test.ini:3: [c201] beat: warning: 300 is outside -128..127 and wraps to 44",
        "test.ini:5: [c201] createtime: warning: 0 leaves the card locked until the pass ends",
        "test.ini:6: [c201] beatacton: warning: the game reads no key of this name (a typo?); ignored",
        "test.ini:9: [c202] vector: needs three numbers x_y_z in \"1_2\"",
        "test.ini:14: [pass1] g4: needs four numbers kind_delay_row_column in \"202_10\"",
        "test.ini:12: [pass1] g2: warning: kind 999 is defined by no kind section",
        "test.ini:13: [pass1] g3: warning: kind code 0 never spawns and blocks this pass for good",
        "test.ini:1: [c201] warning: spawned by a pass but has no destroy frames: its death never ends, so that "
        "pass can never be won",
        "test.ini:8: [c202] destroy: warning: no picture in gameimgs for group 20000, key(s) 5 (files named "
        "x_20000_KEY.png)",
        ".\\gameresource\\gameimgs\\readme.txt: a picture in gameimgs must be named prefix_group_key.ext; the game "
        "stops loading pictures at this file",
    };
    for (const char* line : lines)
        EXPECT_TRUE(run.Has(line)) << "missing: " << line << "\n--- output:\n" << run.output;
    EXPECT_EQ(run.output.find("[c201] normal"), std::string::npos) << run.output;
}

TEST(DataCheck, WarningsAloneKeepTheStatusZero)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "test.ini", "[c201]\nnormal=1_100\ndestroy=2_100\nantibeat=-129\n[pass1]\ng1=201_10_1_7\n");
    Pictures(dir, {"c_201_1.png", "e_20000_2.png"});
    const CheckRun run(dir);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.Has("test.ini:4: [c201] antibeat: warning: -129 is outside -128..127 and wraps to 127")) << run.output;

    fixture::TempDir clean;
    // A melee weapon's frames are strikes, effect pictures of group 20000; lastsel is a known key,
    // and so are a kind's name and about.
    fixture::WriteFile(clean / "test.ini", "[c201]\nName=Pea\nabout=Shoots peas\nnormal=1_100\ndestroy=2_100\nweapon=3_100\n"
                                           "[c202]\nweaponspeed=0.5\nweapon=4_100\n"
                                           "[pass1]\ng1=201_10_1_7\n[setting]\nlastsel=201\n");
    Pictures(clean, {"c_201_1.png", "e_20000_2.png", "e_20000_3.png", "w_10000_4.png"});
    const CheckRun ok(clean);
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.output, "no problems found\n");

    // Outside a kind section "name" describes nothing and is still a typo.
    fixture::TempDir setting;
    fixture::WriteFile(setting / "test.ini", "[c201]\nnormal=1_100\ndestroy=2_100\n[pass1]\ng1=201_10_1_7\n"
                                             "[setting]\nname=x\n");
    Pictures(setting, {"c_201_1.png", "e_20000_2.png"});
    EXPECT_TRUE(CheckRun(setting).Has("test.ini:7: [setting] name: warning: the game reads no key of this name (a typo?); "
                                      "ignored"));

    fixture::TempDir empty;
    EXPECT_EQ(CheckRun(empty).status, 1);
}

}  // namespace

namespace {

TEST(DataCheck, ObtainedCodesThatGetNoCardAreSaidOnceEach)
{
    fixture::TempDir dir;
    std::string list;
    for (int i = 0; i < 3000; ++i)
        list += "_3_" + std::to_string(500 + i % 7);
    fixture::WriteFile(dir / "test.ini", "[c3]\ndestroy=1_100\n[pass1]\ng1=3_0_1_1\n[setting]\ngetanimal=" + list + "\n");
    Pictures(dir, {"c_3_0.png", "c_20000_1.png"});
    const CheckRun run(dir);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.Has("test.ini:6: [setting] getanimal: warning: 3000 code(s) name no kind (500, 501, 502, 503, "
                        "504, ...); the collection panel shows no card for them"))
        << run.output;
    EXPECT_TRUE(run.Has("test.ini:6: [setting] getanimal: warning: 2999 code(s) repeat an earlier one; the "
                        "collection panel shows each kind once"))
        << run.output;
    EXPECT_TRUE(run.Has("0 error(s), 2 warning(s)")) << run.output;
}

TEST(DataCheck, AFileOfMoreEntriesThanAnyGameHoldsIsAnError)
{
    fixture::TempDir dir;
    std::string text = "[setting]\n";
    for (size_t i = 0; i <= kMaxIniEntries; ++i)
        text += "k=1\n";
    fixture::WriteFile(dir / "test.ini", text);
    const CheckRun run(dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.Has("test.ini: more than 1000000 sections and keys, far more than any game holds; the file was "
                        "not read"))
        << run.output;
}

}  // namespace
