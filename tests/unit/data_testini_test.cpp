/*
 * Checks how the text of test.ini becomes kind records, pass records and progress numbers, working
 * up from small pieces to whole files. The first tests take the splitting, number reading and
 * section naming alone. KeyRun then applies one key to fresh records through ApplyKey, so that a
 * test can look at the value left, the result or the error text. The tests with a DataWorld run
 * LoadTestIni over a file, or over none, and read the dialog's state afterwards; there the order
 * of sections and keys matters as well.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <strings.h>

#include <string>
#include <vector>

#include "data/KeyTable.h"
#include "data/TestIni.h"
#include "fixtures/data/DataWorld.h"

namespace {

using datatest::DataWorld;

// One separator more always means one piece more, so empty text still gives one empty piece. The
// list keys depend on this: the empty piece in front of "_3_5" is what getanimal later stores as
// code 0.
TEST(DataTestIniReading, SplitStringKeepsEveryPiece)
{
    const struct { const char* text; std::vector<std::string> pieces; } cases[] = {
        {"", {""}},
        {"7", {"7"}},
        {"a_", {"a", ""}},
        {"_3_5", {"", "3", "5"}},
        {"1__2", {"1", "", "2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitString(c.text, '_'), c.pieces) << '"' << c.text << '"';
}

TEST(DataTestIniReading, IntegerAndFloatReadingLikeTheCLibrary)
{
    // Leading blanks and one sign are taken, then digits up to the first other character; "- 4"
    // gives 0 because a blank follows the sign. Numbers out of range stop at the nearest limit
    // instead of wrapping: 2147483648 is one too many and gives INT_MAX.
    const struct { const char* text; int32_t value; } ints[] = {
        {"12", 12}, {"  -7x", -7}, {"+3", 3}, {"\t 8", 8}, {"abc", 0}, {"", 0}, {"- 4", 0},
        {"2.5", 2}, {"2147483647", INT_MAX}, {"2147483648", INT_MAX}, {"-2147483648", INT_MIN},
        {"99999999999999999999999", INT_MAX}, {"-99999999999999999999", INT_MIN},
    };
    for (const auto& c : ints)
        EXPECT_EQ(ReadInt(c.text), c.value) << '"' << c.text << '"';
    const struct { const char* text; float value; } floats[] = {
        {"1.9", 1.9f}, {"  -2.5e1", -25.0f}, {"3abc", 3.0f}, {"x", 0.0f}, {"", 0.0f}, {".5", 0.5f},
    };
    for (const auto& c : floats)
        EXPECT_EQ(ReadFloat(c.text), c.value) << '"' << c.text << '"';
}

// The letter case counts for kinds but not for the other two: c5 is a kind and C5 is not, while
// SETTING and PASSWORD match by their first letters in any case. Digits give a code only right
// after the first letter, so c5 gives 5 but cC5 and xC12 give 0.
TEST(DataTestIniReading, SectionsAreClassifiedByTheFirstRuleThatMatches)
{
    const struct { const char* name; SectionKind kind; int32_t code; } cases[] = {
        {"c5", SectionKind::Kind, 5},       {"cC5", SectionKind::Kind, 0},     {"C5", SectionKind::Other, 5},
        {"c", SectionKind::Kind, 0},        {"xC12", SectionKind::Kind, 0},    {"cpass", SectionKind::Kind, 0},
        {"Setting", SectionKind::Setting, 0}, {"SETTING", SectionKind::Setting, 0},
        {"Pass", SectionKind::Pass, 0},     {"pass12", SectionKind::Pass, 0},  {"PASSWORD", SectionKind::Pass, 0},
        {"pas", SectionKind::Other, 0},     {"other", SectionKind::Other, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifySection(c.name), c.kind) << c.name;
        // The code is compared for kind sections only; in the other rows that column is not looked
        // at.
        if (c.kind == SectionKind::Kind) {
            EXPECT_EQ(SectionCode(c.name), c.code) << c.name;
        }
    }
}

TEST(DataTestIniReading, TablesFollowFileOrder)
{
    DataWorld w;
    w.Write("test.ini",
            "[pass9]\ng1=201_10_1_7\n"
            "[c5]\n"
            "[Pass]\ng1=202_20_2_8\ng2=203_30_3_9\nenco=5\n"
            "[C5]\nbeat=9\n"
            "[c05]\ncreatestar=80\n"
            "[other]\npassnum=4\n"
            "[c9]\ng1=1_2_3_4\nmoney=777\n");
    LoadTestIni(*w.dlg, w.dlg->m_state.m_strIniPath);
    const CKivDlg& d = *w.dlg;
    // The three are c5, c05 and c9. C5 is no kind section, so its beat=9 reaches no record, and
    // c05 reads as code 5 again.
    ASSERT_EQ(d.m_state.m_kinds.size(), 3u);
    EXPECT_EQ(d.m_state.m_kinds[0].code, 5);
    EXPECT_EQ(d.m_state.m_kinds[0].createstar, 60);  // a kind section with no keys keeps the start values
    EXPECT_EQ(d.m_state.m_kinds[0].createtime, 3);
    EXPECT_EQ(d.m_state.m_kinds[1].code, 5);         // same code again: both enter, the earlier first
    EXPECT_EQ(d.m_state.m_kinds[1].createstar, 80);
    EXPECT_EQ(d.m_state.m_kinds[2].code, 9);
    ASSERT_EQ(d.m_state.m_passes.size(), 2u);        // pass9, first in the file, is pass 1
    EXPECT_EQ(d.m_state.m_passes[0].spawns, (std::vector<SpawnEntry>{{201, 10, 1, 7}}));
    // Each further g key goes in front of the earlier ones, so g2 comes before g1 here. The g1
    // under [c9] adds no spawn anywhere, since spawns belong to pass sections.
    EXPECT_EQ(d.m_state.m_passes[1].spawns, (std::vector<SpawnEntry>{{203, 30, 3, 9}, {202, 20, 2, 8}}));
    EXPECT_EQ(d.m_state.m_passes[1].enco, 5);
    EXPECT_EQ(d.m_state.m_nPassNum, 4);   // progress keys count in any section
    EXPECT_EQ(d.m_state.m_nMoney, 777);
}

// One key in a fresh kind or pass section, and what it leaves.
struct KeyRun {
    // These start fresh for each run, so whatever differs from the start values afterwards was
    // left by the one key applied.
    ObjectRecord kind;
    PassRecord pass;
    std::vector<int32_t> obtained;
    int32_t passNum = 1, scrProc = 0, money = 500;
    std::string error;
    KeyResult result = KeyResult::Applied;

    KeyRun(SectionKind sk, const std::string& key, const std::string& value)
    {
        // The targets refer to this object's own members, which is how a test can read money or
        // passNum from the finished run.
        ProgressTargets t{obtained, passNum, scrProc, money};
        try {
            result = ApplyKey(sk, key, value, kind, pass, t, {"test.ini", 12, "c201", key});
        } catch (const InvalidArgument& e) {
            // Whatever the key stored before the throw stays in the records, and result keeps its
            // starting value Applied because the assignment was never reached. A test that expects
            // a failure must therefore look at error, not at result.
            error = e.what();
        }
    }
};

TEST(DataTestIniReading, ScalarKeys)
{
    // beat and antibeat keep only a signed byte: 300 - 256 = 44, 200 - 256 = -56 and 257 - 256 =
    // 1. Some float fields are read as whole numbers first, so attackbnd turns 1.9 into 1.0, while
    // speed keeps its fraction.
    EXPECT_EQ(KeyRun(SectionKind::Kind, "beat", "300").kind.beat, 44);
    EXPECT_EQ(KeyRun(SectionKind::Kind, "BEAT", "200").kind.beat, -56);
    EXPECT_EQ(KeyRun(SectionKind::Kind, "antibeat", "-1").kind.antibeat, -1);
    EXPECT_EQ(KeyRun(SectionKind::Kind, "antibeat", "257").kind.antibeat, 1);
    EXPECT_EQ(KeyRun(SectionKind::Kind, "attackbnd", "1.9").kind.attackbnd, 1.0f);
    EXPECT_EQ(KeyRun(SectionKind::Kind, "speed", "1.9").kind.speed, 1.9f);
    EXPECT_EQ(KeyRun(SectionKind::Kind, "weaponzvalue", "2.7").kind.weaponzvalue, 2.0f);
    EXPECT_EQ(KeyRun(SectionKind::Kind, "friend", "-1").kind.friend_, -1);
    EXPECT_EQ(KeyRun(SectionKind::Kind, "createtime", "0").kind.createtime, 0);
    EXPECT_EQ(KeyRun(SectionKind::Kind, "money", "42").money, 42);
    EXPECT_EQ(KeyRun(SectionKind::Pass, "scrproc", "3").scrProc, 3);
    EXPECT_EQ(KeyRun(SectionKind::Pass, "enco", "13").pass.enco, 13);
    EXPECT_EQ(KeyRun(SectionKind::Kind, "enco", "13").result, KeyResult::WrongSection);
    EXPECT_EQ(KeyRun(SectionKind::Kind, "beatacton", "1_2").result, KeyResult::NoRow);
}

// The rows are found by a search of a sorted table; a key must take a row
// exactly when a case-blind comparison with the row's name, read up to a NUL
// as the C library reads it, says it names that row.
TEST(DataTestIniReading, AKeyTakesTheRowItNamesInAnyCaseAndNoOther)
{
    const std::vector<std::string>& rows = KeyTableRows();
    // Relies on these four rows standing last in the table. In a kind section a key such as enco
    // answers WrongSection, which the check below would count as not taken although the row was
    // named.
    const std::vector<std::string> named(rows.begin(), rows.end() - 4);  // less "g...", enco, music, banner
    auto upper = [](std::string s) {
        // toupper is defined only for unsigned char values and EOF, so a plain char that may be
        // negative has to be cast first.
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    // The explicit lengths keep the NUL inside the string. "beat\0x" then reads as "beat" and must
    // find its row, while "\0beat" reads as empty and must find none; blanks around a name are not
    // trimmed either.
    std::vector<std::string> keys = {
        "",       "x",     "zzzz", "MoVeTyPe", std::string("beat\0x", 6), std::string("\0beat", 5), "be\xC3\xA4t",
        "speed ", " speed"};
    // Names one letter longer or shorter land right beside the real row in a sorted table, where a
    // search that compares only a prefix would go wrong.
    for (const std::string& name : named) {
        keys.push_back(name);
        keys.push_back(upper(name));
        keys.push_back(upper(name.substr(0, 1)) + name.substr(1));
        keys.push_back(name + "x");
        keys.push_back(name.substr(0, name.size() - 1));
    }
    for (const std::string& key : keys) {
        // The expected answer comes from comparing the key with every row in turn, which needs no
        // sorted order and so stays independent of the search under test.
        bool found = false;
        for (const std::string& name : named)
            found = found || strcasecmp(key.c_str(), name.c_str()) == 0;
        const KeyRun run(SectionKind::Kind, key, "1_2_3");
        // "1_2_3" suits some keys and is an odd list for others; an error about the value also
        // proves that the row was found.
        const bool taken = run.result == KeyResult::Applied || !run.error.empty();
        EXPECT_EQ(taken, found) << '"' << key << '"';
    }
}

TEST(DataTestIniReading, ListValuesAndTheirErrors)
{
    const std::vector<PairEntry> none;
    // Pieces pair up as key_value, so 1_10 is stored as {10, 0, 1}. weapon keeps the order of the
    // text, while bomb and destroy put each new pair in front. A single piece adds nothing and
    // raises no error; three or five pieces do raise one.
    const struct {
        SectionKind section;
        const char* key;
        const char* value;
        PairList ObjectRecord::*list;
        std::vector<PairEntry> entries;  // {value, extra, key}
        const char* error;               // empty: no error
    } cases[] = {
        {SectionKind::Kind, "beataction", "7", &ObjectRecord::beataction, none, ""},
        {SectionKind::Kind, "beataction", "", &ObjectRecord::beataction, none, ""},
        {SectionKind::Kind, "beataction", "1_2_3", &ObjectRecord::beataction, {{2, 0, 1}},
         "test.ini:12: [c201] beataction: odd number of pieces in \"1_2_3\""},
        {SectionKind::Kind, "weapon", "1_10_2_20", &ObjectRecord::weapon, {{10, 0, 1}, {20, 0, 2}}, ""},
        {SectionKind::Kind, "bomb", "1_10_2_20", &ObjectRecord::bomb, {{20, 0, 2}, {10, 0, 1}}, ""},
        {SectionKind::Kind, "destroy", "1_10_2_20_3", &ObjectRecord::destroy, {{20, 0, 2}, {10, 0, 1}},
         "odd number of pieces"},
        {SectionKind::Kind, "Normal", "4_x", &ObjectRecord::normal, {{0, 0, 4}}, ""},
        // Directions and shot counts: {direction, shots, 0}, as the firing reads them.
        {SectionKind::Kind, "weapondirnum", "1_3", &ObjectRecord::weapondirnum, {{1, 3, 0}}, ""},
        {SectionKind::Kind, "weapondirnum", "2_1_9_2", &ObjectRecord::weapondirnum, {{2, 1, 0}, {9, 2, 0}}, ""},
        {SectionKind::Kind, "weapondirnum", "1", &ObjectRecord::weapondirnum, none, ""},
        {SectionKind::Kind, "weapondirnum", "1_3_2", &ObjectRecord::weapondirnum, {{1, 3, 0}},
         "test.ini:12: [c201] weapondirnum: odd number of pieces in \"1_3_2\""},
    };
    for (const auto& c : cases) {
        const KeyRun run(c.section, c.key, c.value);
        // Compared in the error cases too: the full pairs before the leftover piece must still be
        // in the list.
        EXPECT_EQ(run.kind.*c.list, c.entries) << c.key << "=" << c.value;
        if (*c.error)
            EXPECT_NE(run.error.find(c.error), std::string::npos) << run.error;
        else
            EXPECT_EQ(run.error, "") << c.key << "=" << c.value;
    }
}

TEST(DataTestIniReading, VectorSpawnsAndObtainedCodes)
{
    // A vector takes its first three pieces and ignores a fourth; two are too few and raise an
    // error.
    const KeyRun v4(SectionKind::Kind, "vector", "1_-0.5_2_9");
    EXPECT_EQ(v4.kind.vector[0], 1.0f);
    EXPECT_EQ(v4.kind.vector[1], -0.5f);
    EXPECT_EQ(v4.kind.vector[2], 2.0f);
    EXPECT_NE(KeyRun(SectionKind::Kind, "vector", "1_2").error.find("\"1_2\""), std::string::npos);

    // A spawn takes four pieces and drops a fifth. One piece alone is passed over quietly, but two
    // raise an error and add no entry.
    EXPECT_EQ(KeyRun(SectionKind::Pass, "g1", "201_60_1_7").pass.spawns, (std::vector<SpawnEntry>{{201, 60, 1, 7}}));
    EXPECT_EQ(KeyRun(SectionKind::Pass, "G7", "201_60_1_7_99").pass.spawns, (std::vector<SpawnEntry>{{201, 60, 1, 7}}));
    EXPECT_TRUE(KeyRun(SectionKind::Pass, "g1", "201").pass.spawns.empty());
    EXPECT_EQ(KeyRun(SectionKind::Pass, "g1", "201").error, "");
    const KeyRun bad(SectionKind::Pass, "g1", "201_60");
    EXPECT_TRUE(bad.pass.spawns.empty());
    EXPECT_NE(bad.error.find("g1"), std::string::npos);
    EXPECT_NE(bad.error.find("\"201_60\""), std::string::npos);
    const KeyRun inKind(SectionKind::Kind, "g1", "201_60_1_7");
    EXPECT_EQ(inKind.result, KeyResult::WrongSection);
    EXPECT_TRUE(inKind.pass.spawns.empty());

    EXPECT_EQ(KeyRun(SectionKind::Pass, "getanimal", "_3_5").obtained, (std::vector<int32_t>{0, 3, 5}));
    EXPECT_TRUE(KeyRun(SectionKind::Setting, "getanimal", "3").obtained.empty());
    // getanimal also begins with g, yet it must not be taken for a spawn key.
    EXPECT_TRUE(KeyRun(SectionKind::Pass, "getanimal", "_3_5").pass.spawns.empty());
}

// The error is on the file's fifth line, inside [c2]. Only c1 is in the table afterwards: c2 was
// not finished and c3 was not reached. The money key one line earlier had already gone straight
// into the progress, so 123 stays.
TEST(DataTestIniReading, AnErrorLosesOnlyTheSectionBeingRead)
{
    DataWorld w;
    w.Write("test.ini",
            "[c1]\nbeat=1\n"
            "[c2]\nmoney=123\nbeataction=1_2_3\nbeat=9\n"
            "[c3]\n");
    try {
        LoadTestIni(*w.dlg, w.dlg->m_state.m_strIniPath);
        FAIL() << "no error raised";
    } catch (const InvalidArgument& e) {
        // The file as this machine spells it, not the game's ".\\test.ini".
        EXPECT_EQ(std::string(e.what()), w.dir / "test.ini:5: [c2] beataction: odd number of pieces in \"1_2_3\"");
    }
    ASSERT_EQ(w.dlg->m_state.m_kinds.size(), 1u);
    EXPECT_EQ(w.dlg->m_state.m_kinds[0].code, 1);
    EXPECT_EQ(w.dlg->m_state.m_nMoney, 123);
}

TEST(DataTestIniReading, MissingFileAddsNothing)
{
    // No test.ini is written here, so the load has to return without raising an error and leave
    // the starting money of 500 alone.
    DataWorld w;
    LoadTestIni(*w.dlg, w.dlg->m_state.m_strIniPath);
    EXPECT_TRUE(w.dlg->m_state.m_kinds.empty());
    EXPECT_TRUE(w.dlg->m_state.m_passes.empty());
    EXPECT_EQ(w.dlg->m_state.m_nMoney, 500);
}

}  // namespace
