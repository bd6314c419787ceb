/*
 * Runs the data check on small packs built in temporary folders and compares its exit status and
 * the wording of its report. A test writes its files first, then makes a CheckRun, which runs the
 * check at once and keeps the result. Pictures lays down BasePack's fixed files as well as the
 * test's own, so that what is still reported comes from the test.ini under test. Errors give
 * status 1 and warnings alone give 0. Expected messages carry line numbers of that test.ini, so a
 * line added to its text shifts the ones after it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "CurFormat.h"
#include "data/DataCheck.h"
#include "platform/IniFile.h"
#include "support/Fixture.h"

namespace {

// One run of the check over a folder. The constructor does the work, so whatever the pack is to
// hold must be written before a CheckRun is made; files added later do not change status or
// output.
struct CheckRun {
    int status = -1;
    std::string output;
    explicit CheckRun(const fixture::TempDir& dir)
    {
        std::ostringstream out;
        status = RunDataCheck(dir.path(), out);
        output = out.str();
    }
    // The added newline pins the end of the message: a line that carries on after the expected
    // text does not count as a match. The order of lines in the report plays no part.
    bool Has(const std::string& line) const { return output.find(line + "\n") != std::string::npos; }
};

// The files every pack needs whatever its kinds: the fixed-key pictures and the game's sounds.
void BasePack(const fixture::TempDir& dir)
{
    // The single letter "p" stands in for a picture. That is enough because the check goes by the
    // group and key in the file name: a pack of such files is reported below as having no
    // problems.
    auto picture = [&](int group, std::initializer_list<int> keys) {
        for (int k : keys)
            fixture::WriteFile(dir / ("gameresource/gameimgs/base/b_" + std::to_string(group) + "_" + std::to_string(k) +
                                      ".png"),
                               "p");
    };
    // Dropping a key from these lists brings a warning about it into every test that builds on
    // this pack, and breaks the one that expects a report with no problems.
    picture(50000, {50001, 50002, 50003, 50004, 50006, 50007, 50008, 50009, 50010, 50011, 50012});
    picture(60000, {60001, 60002});
    picture(70000, {70001, 70002, 70003, 70004, 70005});
    picture(70001, {70001, 70002, 70003, 70004, 70005});
    picture(71000, {1, 2, 3, 4, 5, 6, 7});
    for (int k = 1; k <= 18; ++k)
        fixture::WriteWave(dir / ("gameresource/sound/s_20000_" + std::to_string(k) + ".wav"));
    // With 1 to 18 above, this leaves keys 19 to 30 without a sound, which the tests of music and
    // of the shovel rely on when they add key 21 or 35 or leave 23 missing.
    for (int k = 31; k <= 34; ++k)  // the window's sounds of a refused press
        fixture::WriteWave(dir / ("gameresource/sound/s_20000_" + std::to_string(k) + ".wav"));
    // Unlike the pictures, the cursors are written in their real format: 16 by 16 pixels, hence
    // the 256 entries.
    for (int k = 1; k <= 3; ++k)
        fixture::WriteFile(dir / ("gameresource/cur/cursor" + std::to_string(k) + ".cur"),
                           curformat::Write(16, std::vector<curformat::Pixel>(256), 0, 0));
}

// Writes a pack that is complete but for what the test's own kinds need. The given names are files
// of gameimgs, whose form prefix_GROUP_KEY.png decides which frame they supply: c_201_1.png is key
// 1 of group 201. A test leaves a name out to have its absence reported.
void Pictures(const fixture::TempDir& dir, const std::vector<std::string>& names)
{
    BasePack(dir);
    for (const auto& n : names)
        fixture::WriteFile(dir / ("gameresource/gameimgs/" + n), "p");
    for (const char* n : {"xing02", "xing03", "xing04", "xing05", "xing06", "xing07", "xing08", "xing09", "xing10"})
        fixture::WriteFile(dir / (std::string("gameresource/proc/") + n + ".png"), "p");
    // Numbers below ten are padded to two digits, giving k01.png to k18.png; a banner number up to
    // 18 therefore finds its picture here.
    for (int i = 1; i <= 18; ++i)
        fixture::WriteFile(dir / ("gameresource/proc/k" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".png"), "p");
    for (int s = 1; s <= 2; ++s)
        for (int i = 1; i <= 5; ++i)
            fixture::WriteFile(dir / ("gameresource/proc/gs_" + std::to_string(s) + "_" + std::to_string(i) + ".png"), "p");
}

// One file with many faults at once, to show that the check carries on past an error that would
// stop the game's set-up and reports the later lines too.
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
    // c_201_1.png supplies the frame that normal=1_100 asks for, so that line must stay
    // unreported. No file supplies key 5 of group 20000, which destroy=5_100 of c202 needs, and
    // readme.txt breaks the naming rule for the whole folder.
    Pictures(dir, {"c_201_1.png", "c_201_0.png", "readme.txt"});
    const CheckRun run(dir);
    EXPECT_EQ(run.status, 1);
    // Messages without the word "warning:" are errors and make the status 1. A value out of range
    // is only a warning, and the number it turns into is given: 300 - 256 = 44. A fault of a whole
    // kind, such as c201 having no destroy frames, is placed at the line of its section header.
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
    };
    for (const char* line : lines)
        EXPECT_TRUE(run.Has(line)) << "missing: " << line << "\n--- output:\n" << run.output;
    // Files are named as this machine spells them.
    EXPECT_TRUE(run.Has(dir.path() + "/gameresource/gameimgs/readme.txt: a picture in gameimgs must be named "
                                     "prefix_group_key.ext; the game stops loading pictures at this file"))
        << run.output;
    // Paths in the report use the forward slash throughout, whichever file the message is about.
    EXPECT_EQ(run.output.find('\\'), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[c201] normal"), std::string::npos) << run.output;
}

// Four packs between a warning and a failure: one with a value that wraps, one with nothing to
// report, one with a key in the wrong section, and a folder with no test.ini at all, which is an
// error.
TEST(DataCheck, WarningsAloneKeepTheStatusZero)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "test.ini", "[c201]\nnormal=1_100\ndestroy=2_100\nantibeat=-129\n[pass1]\ng1=201_10_1_7\n");
    Pictures(dir, {"c_201_1.png", "e_20000_2.png"});
    const CheckRun run(dir);
    EXPECT_EQ(run.status, 0) << run.output;
    // The wrap works at the lower end as well: -129 + 256 = 127.
    EXPECT_TRUE(run.Has("test.ini:4: [c201] antibeat: warning: -129 is outside -128..127 and wraps to 127")) << run.output;

    fixture::TempDir clean;
    // A melee weapon's frames are strikes, effect pictures of group 20000; lastsel is a known key,
    // and so are a kind's name and about.
    fixture::WriteFile(clean / "test.ini", "[c201]\nName=Pea\nabout=Shoots peas\nnormal=1_100\ndestroy=2_100\nweapon=3_100\n"
                                           "[c202]\nweaponspeed=0.5\nweapon=4_100\n"
                                           "[pass1]\ng1=201_10_1_7\n[setting]\nlastsel=201\n");
    // Kind 201 is spawned by the pass, so it also needs its hit frames 101 and 102. Its weapon
    // frame 3 comes from group 20000, while kind 202, which has a weaponspeed, takes its frame 4
    // from group 10000. No pass spawns 202, so its lack of destroy frames is not reported.
    Pictures(clean, {"c_201_1.png", "c_201_101.png", "c_201_102.png", "e_20000_2.png", "e_20000_3.png", "w_10000_4.png"});
    const CheckRun ok(clean);
    EXPECT_EQ(ok.status, 0);
    // The whole output is compared here, so one extra warning, from the fixed files or from a
    // known key taken for a typo, fails the test.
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

// A kind's Chinese words: known keys; an empty one or one that is not UTF-8
// is named with its line, and still only warned about.
TEST(DataCheck, TheChineseWordsOfAKindAreChecked)
{
    fixture::TempDir dir;
    // The space after \xAF ends the escape; b, a and d are hexadecimal digits and would otherwise
    // be read as part of it. The byte C0 never occurs in valid UTF-8. The second name_zh holds a
    // single space, which counts as empty.
    fixture::WriteFile(dir / "test.ini", "[c201]\nname=Pea\nname_zh=豌豆\nABOUT_ZH=\xC0\xAF bad\nnormal=1_100\n"
                                         "destroy=2_100\n[c202]\nname_zh= \nnormal=1_100\ndestroy=2_100\n"
                                         "[pass1]\ng1=201_10_1_7\nabout_zh=x\n");
    Pictures(dir, {"c_201_1.png", "c_202_1.png", "e_20000_2.png"});
    const CheckRun run(dir);
    EXPECT_EQ(run.status, 0) << run.output;
    // A key is recognised whatever its case but is reported as the file spells it, hence ABOUT_ZH
    // in capitals. In a pass section about_zh has no meaning, so there it is treated as an unknown
    // key.
    for (const char* line :
         {"test.ini:4: [c201] ABOUT_ZH: warning: is not UTF-8 text, so the window cannot write it; save the file as UTF-8",
          "test.ini:8: [c202] name_zh: warning: is empty; the player sees the English words, or the kind's code",
          "test.ini:13: [pass1] about_zh: warning: the game reads no key of this name (a typo?); ignored"})
        EXPECT_TRUE(run.Has(line)) << "missing: " << line << "\n--- output:\n" << run.output;
    // The name_zh of c201 is proper UTF-8 and must not be reported as bad text. The search is for
    // "is not", since the empty one of c202 does have a warning of its own.
    EXPECT_EQ(run.output.find("name_zh: warning: is not"), std::string::npos) << run.output;
}

// A value that is no number is only warned about, and the message says what it will be read as.
// The leading digits count: "2.5" reads as 2 where a whole number is wanted, while "fast" has none
// and reads as 0.
TEST(DataCheck, AValueThatIsNoNumberWhereOneIsExpectedIsSaid)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "test.ini", "[c201]\nnormal=1_100\ndestroy=2_100\nweaponspeed=fast\ncreatestar=2.5\n"
                                         "speed=0.25\nantibeat= 12 \n[pass1]\ng1=201_10_1_7\nenco=x\n"
                                         "[setting]\nmoney=lots\npassnum=3\nshovel=1\n");
    Pictures(dir, {"c_201_1.png", "e_20000_2.png"});
    const CheckRun run(dir);
    EXPECT_EQ(run.status, 0) << run.output;
    const char* said[] = {
        "test.ini:4: [c201] weaponspeed: warning: expects a number; \"fast\" is not one and reads as 0",
        "test.ini:5: [c201] createstar: warning: expects a whole number; \"2.5\" is not one and reads as 2",
        "test.ini:10: [pass1] enco: warning: expects a whole number; \"x\" is not one and reads as 0",
        "test.ini:12: [setting] money: warning: expects a whole number; \"lots\" is not one and reads as 0",
    };
    for (const char* line : said)
        EXPECT_TRUE(run.Has(line)) << line << "\n" << run.output;
    // Values that must pass quietly: a fraction where one is allowed, a number with spaces around
    // it, and plain whole numbers. The section is part of the searched text, so "[c201] speed"
    // does not match the warning about weaponspeed.
    for (const char* fine : {"[c201] speed", "[c201] antibeat", "[setting] passnum", "[setting] shovel"})
        EXPECT_EQ(run.output.find(fine), std::string::npos) << fine << "\n" << run.output;
}

// A switch is stricter than the other settings. Where money=lots is a warning and reads as 0, a
// switch with a wrong value is an error and gives status 1, even for a proper number such as 2.
TEST(DataCheck, TheShovelKeyTakesOnlyZeroOrOne)
{
    for (const char* value : {"2", "yes", ""}) {
        SCOPED_TRACE(value);
        fixture::TempDir dir;
        fixture::WriteFile(dir / "test.ini", std::string("[c201]\nnormal=1_100\ndestroy=2_100\n[pass1]\ng1=201_10_1_7\n"
                                                         "[setting]\nshovel=") + value + "\n");
        Pictures(dir, {"c_201_1.png", "e_20000_2.png"});
        const CheckRun run(dir);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_TRUE(run.Has(std::string("test.ini:7: [setting] shovel: takes 1 (the shovel is shown) or 0 (it is not) in \"") +
                            value + "\""))
            << run.output;
    }
}

// Switched on, the shovel's two pictures and its digging sound are asked for;
// off, nothing of it is.
TEST(DataCheck, TheShovelSwitchedOnAsksForItsPicturesAndSound)
{
    const std::string pictures =
        "gameresource/gameimgs: warning: no picture in gameimgs for group 50000, key(s) 50020, 50021 (the shovel "
        "lying by the bar and lifted)";
    const std::string sound =
        "gameresource/sound: warning: no sound for group 20000, key(s) 35 (files named x_20000_KEY.wav; the shovel "
        "digging a unit off the field)";
    // asked says whether both messages must appear, and is compared with Has in both directions,
    // so a case fails on a message too many as well as on one too few. Missing shovel files are
    // warnings, so the status stays 0 in all three cases.
    const struct Case {
        const char* name;
        const char* value;
        bool withFiles;
        bool asked;
    } cases[] = {
        {"on without its files", "1", false, true},
        {"on with its files", "1", true, false},
        {"off", "0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::TempDir dir;
        fixture::WriteFile(dir / "test.ini", std::string("[c201]\nnormal=1_100\ndestroy=2_100\n[pass1]\ng1=201_10_1_7\n"
                                                         "[setting]\nshovel=") + c.value + "\n");
        Pictures(dir, {"c_201_1.png", "e_20000_2.png"});
        // Both pictures are needed to silence the first message, as it lists the missing keys
        // 50020 and 50021 together; the sound has a message of its own.
        if (c.withFiles) {
            fixture::WriteFile(dir / "gameresource/gameimgs/u_50000_50020.png", "p");
            fixture::WriteFile(dir / "gameresource/gameimgs/u_50000_50021.png", "p");
            fixture::WriteWave(dir / "gameresource/sound/s_20000_35.wav");
        }
        const CheckRun run(dir);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.Has(pictures), c.asked) << run.output;
        EXPECT_EQ(run.Has(sound), c.asked) << run.output;
    }
}

// A pass's own music: a key below 1 is an error that names its line, a key
// with no sound file a warning, a key with its file nothing at all, and the
// key outside a pass section is read nowhere.
TEST(DataCheck, APassMusicKeyIsAWholeNumberWithItsSound)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "test.ini",
                       "[c201]\nnormal=1_100\ndestroy=2_100\n"  // 1-3
                       "[pass1]\ng1=201_10_1_7\nmusic=21\n"     // 4-6  its sound is there
                       "[pass2]\ng1=201_10_1_7\nmusic=0\n"      // 7-9
                       "[pass3]\ng1=201_10_1_7\nmusic=x\n"      // 10-12
                       "[pass4]\ng1=201_10_1_7\nmusic=23\n"     // 13-15 no file has key 23
                       "[setting]\nmusic=21\n");                // 16-17
    Pictures(dir, {"c_201_1.png", "e_20000_2.png"});
    // The fixed sounds stop at 18 and start again at 31, so key 21 has to be added for pass1 to be
    // quiet, while key 23 of pass4 stays without a file.
    fixture::WriteWave(dir / "gameresource/sound/s_20000_21.wav");
    const CheckRun run(dir);
    EXPECT_EQ(run.status, 1) << run.output;
    for (const char* line :
         {"test.ini:9: [pass2] music: takes the key of a sound of group 20000, a whole number from 1; \"0\" keeps the "
          "shared play music",
          "test.ini:12: [pass3] music: takes the key of a sound of group 20000, a whole number from 1; \"x\" keeps the "
          "shared play music",
          "test.ini:12: [pass3] music: warning: expects a whole number; \"x\" is not one and reads as 0",
          "test.ini:15: [pass4] music: warning: no sound for group 20000, key 23 (a file named x_20000_23.wav); the "
          "pass is played in silence",
          "test.ini:17: [setting] music: warning: read only in pass sections; ignored here"})
        EXPECT_TRUE(run.Has(line)) << "missing: " << line << "\n--- output:\n" << run.output;
    EXPECT_EQ(run.output.find("test.ini:6:"), std::string::npos) << run.output;
}

// A pass's banner: a number below 1 is an error that names its line, a
// picture past k18 that is missing a warning at the key, one of k01 to k18 or
// one that is there nothing at all, and the key outside a pass section is read
// nowhere.
TEST(DataCheck, APassBannerKeyNamesAPictureThatIsThere)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "test.ini",
                       "[c201]\nnormal=1_100\ndestroy=2_100\n"  // 1-3
                       "[pass1]\ng1=201_10_1_7\nbanner=5\n"      // 4-6   one of the fixed pictures
                       "[pass2]\ng1=201_10_1_7\nbanner=0\n"      // 7-9
                       "[pass3]\ng1=201_10_1_7\nbanner=x\n"      // 10-12
                       "[pass4]\ng1=201_10_1_7\nbanner=20\n"     // 13-15 k20.png is there
                       "[pass5]\ng1=201_10_1_7\nbanner=21\n"     // 16-18 k21.png is not
                       "[setting]\nbanner=20\n");                // 19-20
    Pictures(dir, {"c_201_1.png", "e_20000_2.png"});
    // Past k18 a banner needs a picture of its own in the pack. With this one, banner=20 is
    // satisfied and banner=21 is the one left without a picture.
    fixture::WriteFile(dir / "gameresource/proc/k20.png", "p");
    const CheckRun run(dir);
    EXPECT_EQ(run.status, 1) << run.output;
    for (const char* line :
         {"test.ini:9: [pass2] banner: takes the number of a picture gameresource/proc/k<number>.png, a whole number "
          "from 1; \"0\" keeps the picture the pass number gives",
          "test.ini:12: [pass3] banner: takes the number of a picture gameresource/proc/k<number>.png, a whole number "
          "from 1; \"x\" keeps the picture the pass number gives",
          "test.ini:12: [pass3] banner: warning: expects a whole number; \"x\" is not one and reads as 0",
          "test.ini:20: [setting] banner: warning: read only in pass sections; ignored here"})
        EXPECT_TRUE(run.Has(line)) << "missing: " << line << "\n--- output:\n" << run.output;
    // The message holds the picture's path in the middle, so it is checked in two parts: the fixed
    // beginning, then the remainder of the same line from the file name on. The remainder's length
    // is the position of the newline less the start and length of the first part.
    const std::string missing = "test.ini:18: [pass5] banner: warning: no picture ";
    const size_t at = run.output.find(missing);
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string rest = run.output.substr(at + missing.size(), run.output.find('\n', at) - at - missing.size());
    EXPECT_NE(rest.find("k21.png; the banner naming this pass stays blank"), std::string::npos) << rest;
    for (const char* quiet : {"test.ini:6:", "test.ini:15:", "k20.png"})
        EXPECT_EQ(run.output.find(quiet), std::string::npos) << quiet << "\n" << run.output;
}

// The switches of pass select, endless play and the blank card read as the
// shovel's does; switched on, the first two ask for their pictures.
TEST(DataCheck, TheModeSwitchesTakeOnlyZeroOrOne)
{
    // The message column is the middle of the expected error; the loop puts the key in front and
    // the quoted value behind. Any of these wrong values gives status 1, as with the shovel.
    const struct Case {
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {"passselect", "2", "takes 1 (a won pass can be chosen again) or 0 (it cannot)"},
        {"endless", "on", "takes 1 (endless waves after the campaign) or 0 (none)"},
        {"blankcard", "no", "takes 1 (code 0 shows as an empty card) or 0 (it gets no card)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        fixture::TempDir dir;
        fixture::WriteFile(dir / "test.ini", std::string("[c201]\nnormal=1_100\ndestroy=2_100\n[pass1]\ng1=201_10_1_7\n"
                                                         "[setting]\n") + c.key + "=" + c.value + "\n");
        Pictures(dir, {"c_201_1.png", "e_20000_2.png"});
        const CheckRun run(dir);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_TRUE(run.Has(std::string("test.ini:7: [setting] ") + c.key + ": " + c.message + " in \"" + c.value + "\""))
            << run.output;
    }

    fixture::TempDir on;
    fixture::WriteFile(on / "test.ini", "[c201]\nnormal=1_100\ndestroy=2_100\n[pass1]\ng1=201_10_1_7\n"
                                        "[setting]\npassselect=1\nendless=1\nmaxpass=4\nendlessbest=x\n");
    // Of the pass select pictures 50030 to 50032 just the middle one is supplied, which shows that
    // a message names the keys that are missing and not the whole set. The endless button 50033 is
    // left out too.
    Pictures(on, {"c_201_1.png", "e_20000_2.png", "u_50000_50031.png"});
    const CheckRun run(on);
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* line :
         {"gameresource/gameimgs: warning: no picture in gameimgs for group 50000, key(s) 50030, 50032 (the pass "
          "select arrows and number)",
          "gameresource/gameimgs: warning: no picture in gameimgs for group 50000, key(s) 50033 (the endless button)",
          "test.ini:10: [setting] endlessbest: warning: expects a whole number; \"x\" is not one and reads as 0"})
        EXPECT_TRUE(run.Has(line)) << "missing: " << line << "\n--- output:\n" << run.output;
    // maxpass is a key the game knows, and its 4 is accepted although the file has a single pass.
    EXPECT_EQ(run.output.find("maxpass"), std::string::npos) << run.output;
}

// What a kind's role and the game's fixed keys ask for: each missing picture
// or sound is named with the line that asks for it.
TEST(DataCheck, EveryPictureAndSoundThePackPlaysIsAskedFor)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "test.ini",
                       "[setting]\n"                                // 1
                       "getanimal=_3_8\n"                           // 2
                       "[c3]\n"                                     // 3  a hungry unit needs key 51
                       "weapon=1_100\nweaponspeed=0.3\n"            // 4, 5
                       "beattimes=5\neatstar=10\n"                  // 6, 7
                       "beatsound1=4\n"                             // 8  (3, 4) is missing
                       "[c8]\n"                                     // 9  a wall needs key 81
                       "destroy=2_100\n"                            // 10
                       "[c201]\n"                                   // 11 spawned: 101 and 102
                       "normal=1_100\ndestroy=2_100\n"              // 12, 13
                       "beatstyle=5_100\n"                          // 14 (201, 5) is missing
                       "beatsound3=1\n"                             // 15 (201, 1) is there
                       "[pass1]\n"                                  // 16
                       "g1=201_10_1_7\n"                            // 17
                       "enco=12\n");                                // 18 a card for a kind with no section
    // Card pictures are there for kinds 3, 8 and 12, so that their missing sounds are what gets
    // reported. Kind 201 has hit frame 102 but not 101, and frame 1 but not 5, so the messages
    // about it name 101 and 5 alone.
    Pictures(dir, {"c_3_0.png", "c_8_0.png", "c_201_1.png", "c_201_102.png", "e_20000_2.png", "w_10000_1.png",
                   "c_12_0.png"});
    // The letter before the group is free: e_201_1.wav answers for group 201, key 1, though the
    // messages write such names with an x.
    fixture::WriteWave(dir / "gameresource/sound/e_201_1.wav");
    fixture::WriteWave(dir / "gameresource/sound/c_30000_3.wav");
    const CheckRun run(dir);
    EXPECT_EQ(run.status, 0) << run.output;
    // A message about a key carries that key's line, and one about what a kind needs as a whole
    // carries its section's line. Kind 12 is obtained through enco=12 but has no section, so its
    // message names [setting] and gives no line number.
    const char* lines[] = {
        "test.ini:3: [c3] warning: no picture in gameimgs for group 3, key(s) 51 (hungry)",
        "test.ini:8: [c3] beatsound1: warning: no sound for group 3, key 4 (a file named x_3_4.wav)",
        "test.ini:9: [c8] warning: no picture in gameimgs for group 8, key(s) 81 (a wall's face when an enemy is near)",
        "test.ini:9: [c8] warning: kind 8 can be obtained but has no card sound (x_30000_8.wav)",
        "test.ini:11: [c201] warning: no picture in gameimgs for group 201, key(s) 101 (hit by the seed)",
        "test.ini:14: [c201] beatstyle: warning: no picture in gameimgs for group 201, key(s) 5 (its beat style)",
        "test.ini: [setting] warning: kind 12 can be obtained but has no card sound (x_30000_12.wav)",
    };
    for (const char* line : lines)
        EXPECT_TRUE(run.Has(line)) << "missing: " << line << "\n--- output:\n" << run.output;
    // The space after the 1 keeps the search from matching keys that merely begin with 1. The
    // three searches cover what is supplied: the kind's own beat sound, the card sound of kind 3,
    // and the effect frame and sounds of group 20000.
    EXPECT_EQ(run.output.find("group 201, key 1 "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("30000_3.wav"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("group 20000"), std::string::npos) << run.output;

    // Without the fixed pictures and the game's sounds, each group is named once.
    fixture::TempDir bare;
    fixture::WriteFile(bare / "test.ini", "[c201]\nnormal=1_100\n[pass1]\ng1=201_10_1_7\n");
    // The sound folder exists but holds no sound, while gameimgs is not there at all. In both
    // cases the check still lists the missing keys, gathered in one message for each purpose they
    // serve.
    fixture::WriteFile(bare / "gameresource/sound/readme.txt", "not a sound");
    const CheckRun bareRun(bare);
    for (const char* line :
         {"gameresource/gameimgs: warning: no picture in gameimgs for group 50000, key(s) 50001, 50002, 50003, 50004 "
          "(the panels and the start button)",
          "gameresource/gameimgs: warning: no picture in gameimgs for group 71000, key(s) 1, 2, 3, 4, 5, 6, 7 (the "
          "bonus item)",
          "gameresource/sound: warning: no sound for group 20000, key(s) 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, "
          "14, 15, 16, 17, 18 (files named x_20000_KEY.wav)",
          "gameresource/sound: warning: no sound for group 20000, key(s) 31, 32, 33, 34 (files named "
          "x_20000_KEY.wav; the window's sounds of a refused press)"})
        EXPECT_TRUE(bareRun.Has(line)) << "missing: " << line << "\n--- output:\n" << bareRun.output;
}

}  // namespace

namespace {

TEST(DataCheck, ObtainedCodesThatGetNoCardAreSaidOnceEach)
{
    fixture::TempDir dir;
    std::string list;
    // Adds 3000 pairs of the known kind 3 and an unknown code from 500 to 506, as in _3_500_3_501.
    // The first message counts every unknown entry, repeats included, which makes 3000, and shows
    // the first five different codes. The second counts known codes alone: 3 appears 3000 times,
    // so 2999 are repeats.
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
    size_t aboutTheList = 0;
    for (size_t at = run.output.find("getanimal:"); at != std::string::npos; at = run.output.find("getanimal:", at + 1))
        ++aboutTheList;
    EXPECT_EQ(aboutTheList, 2u) << run.output;  // two lines, however long the list
}

TEST(DataCheck, AFileOfMoreEntriesThanAnyGameHoldsIsAnError)
{
    fixture::TempDir dir;
    std::string text = "[setting]\n";
    // The limit is 1000000, and running up to and including it writes 1000001 keys, so the keys
    // exceed it even without the section header. They share one name, so repeated keys count as
    // entries too. The file is refused as a whole, which is why no pictures are needed here.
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
