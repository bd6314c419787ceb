/*
 * Checks what is kept of a player's progress: the code lists getanimal and lastsel in test.ini,
 * and the full save that SaveProgress spreads over test.ini, grect.dat and gaction.dat. Each test
 * prepares a DataWorld, sets fields in the dialog's m_state, calls the functions and reads the
 * files back. The later tests make writing fail and then look at the old files and at the messages
 * collected in boxes.shown. A failure message is remembered in m_state, so a test that expects a
 * fresh one needs a new world.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

#include "data/Progress.h"
#include "fixtures/data/DataWorld.h"

namespace {

using datatest::DataWorld;

PanelSlot Slot(int32_t kind, uint8_t carrier = 0)
{
    PanelSlot s;
    s.kind = kind;
    s.carrier = carrier;
    return s;
}

TEST(DataProgress, AddObtainedKind)
{
    // A new code is added at the end behind an underscore, and one already in the list changes
    // nothing, so wrote is false. The stored text is split at the underscores and an empty part
    // counts as 0.
    const struct { const char* stored; int32_t code; bool wrote; const char* after; } cases[] = {
        {nullptr, 5, true, "_5"},   // missing key
        {"_5", 5, false, "_5"},
        {"_5", 7, true, "_5_7"},
        {"5", 0, true, "5_0"},      // edited by hand: no leading "_", so 0 is not in the list
        {"", 0, false, ""},         // an empty value reads as the single code 0
    };
    for (const auto& c : cases) {
        DataWorld w;
        // Without a stored value the file still exists but has no getanimal, which is a different
        // case from a key with an empty value.
        w.Write("test.ini", c.stored ? std::string("[setting]\ngetanimal=") + c.stored + "\n" : "[c1]\n");
        EXPECT_EQ(AddObtainedKind(*w.dlg, w.dlg->m_state.m_strIniPath, c.code), c.wrote) << c.code;
        EXPECT_EQ(w.Setting("getanimal"), c.stored || c.wrote ? c.after : "<none>") << c.code;
        // Only the file changes; the list in memory is left to the caller.
        EXPECT_TRUE(w.dlg->m_state.m_obtained.empty());
    }
}

TEST(DataProgress, ReadingCodeLists)
{
    // The empty part before a leading underscore reads as 0, so "_5_7" gives 0, 5, 7 while "3_8"
    // gives just 3 and 8. A missing and an empty value both give a single 0.
    const struct { const char* stored; std::vector<int32_t> codes; } cases[] = {
        {nullptr, {0}}, {"", {0}}, {"_5_7", {0, 5, 7}}, {"5", {5}}, {"3_8", {3, 8}},
    };
    for (const auto& c : cases) {
        DataWorld w;
        if (c.stored)
            w.Write("test.ini", std::string("[setting]\ngetanimal=") + c.stored + "\nlastsel=" + c.stored + "\n");
        // The 99 shows that ReadObtainedKinds appends to the vector and does not clear it first.
        std::vector<int32_t> obtained{99}, last;
        ReadObtainedKinds(*w.dlg, w.dlg->m_state.m_strIniPath, obtained);
        ReadLastSelection(*w.dlg, last);
        std::vector<int32_t> expectObtained{99};
        expectObtained.insert(expectObtained.end(), c.codes.begin(), c.codes.end());
        EXPECT_EQ(obtained, expectObtained);
        EXPECT_EQ(last, c.codes);
    }
}

TEST(DataProgress, ValuesAreReadWhole)
{
    DataWorld w;
    std::string big;
    // 9 codes of 2 characters, 90 of 3 and 301 of 4 make 18 + 270 + 1204 = 1492 characters.
    for (int code = 1; code <= 400; ++code)
        big += "_" + std::to_string(code);
    // Guards the test itself: the value must be longer than 1024 characters, or a read cut at that
    // length would go unnoticed.
    ASSERT_GT(big.size(), 1024u);
    w.Write("test.ini", "[setting]\ngetanimal=" + big + "\n");
    EXPECT_TRUE(AddObtainedKind(*w.dlg, w.dlg->m_state.m_strIniPath, 401));
    std::vector<int32_t> codes;
    ReadObtainedKinds(*w.dlg, w.dlg->m_state.m_strIniPath, codes);
    // The 400 codes, the added 401, and the 0 from the leading underscore.
    ASSERT_EQ(codes.size(), 402u);
    EXPECT_EQ(codes.back(), 401);
}

struct SaveCase {
    const char* name;
    // Size of the object pool; at 0 the save writes nothing at all.
    size_t objects;
    std::vector<PanelSlot> bar;
    const char* lastsel;  // "<none>" when the key is left alone
    // Whether passnum, scrproc and money are written. They need a non-empty pool and at least one
    // bar slot, even an empty one.
    bool keys;
};

TEST(DataProgress, SaveProgressAndItsEarlyStops)
{
    // lastsel takes the kinds above 0 that are not carriers, joined without a leading underscore:
    // 3, 0, 8 and a carrier 9 give "3_8". When no kind is left, the old lastsel stays, but the
    // other keys are still written.
    const SaveCase cases[] = {
        {"bar 3,0,8 and a carrier", 1, {Slot(3), Slot(0), Slot(8), Slot(9, 1)}, "3_8", true},
        {"empty bar keeps lastsel", 1, {Slot(0), Slot(-2), Slot(4, 1)}, "old", true},
        {"no bar slots: no key", 1, {}, "old", false},
        {"empty pool: nothing", 0, {Slot(3)}, "old", false},
    };
    for (const auto& c : cases) {
        DataWorld w;
        w.Write("test.ini", "[setting]\nlastsel=old\n");
        CKivDlg& d = *w.dlg;
        d.m_state.m_objects.resize(c.objects);
        d.m_state.m_selectionBar.slots = c.bar;
        d.m_state.m_nPassNum = 4;
        d.m_state.m_nMoney = 321;
        d.m_state.m_curPass.spawns.resize(6);
        SaveProgress(d, d.m_state.m_strIniPath);
        EXPECT_EQ(w.Setting("lastsel"), c.keys || c.objects ? c.lastsel : "old") << c.name;
        EXPECT_EQ(w.Setting("passnum"), c.keys ? "4" : "<none>") << c.name;
        // scrproc is the number of spawns in the current pass, here 6.
        EXPECT_EQ(w.Setting("scrproc"), c.keys ? "6" : "<none>") << c.name;
        EXPECT_EQ(w.Setting("money"), c.keys ? "321" : "<none>") << c.name;
        // The object file depends on the pool alone, so it is written even when a bar without
        // slots keeps the keys out of test.ini.
        EXPECT_EQ(fixture::Exists(w.dir / "grect.dat"), c.objects > 0) << c.name;
        EXPECT_TRUE(w.boxes.shown.empty()) << c.name;
    }
}

TEST(DataProgress, ASaveThatCannotBeWrittenWholeLeavesTheWholeOldSave)
{
    // Objects enough that grect.dat passes a file-size limit the other two
    // files stay under: once, the new test.ini went out beside the old objects.
    DataWorld w;
    const std::string oldIni = "[setting]\npassnum=1\nmoney=5\n";
    w.Write("test.ini", oldIni);
    w.Write("grect.dat", "old rects");
    w.Write("gaction.dat", "old actions");
    CKivDlg& d = *w.dlg;
    // 6560 bytes in all, above the limit of 4096 set below.
    d.m_state.m_objects.resize(40);  // 40 x 164 bytes
    d.m_state.m_selectionBar.slots = {Slot(3)};
    d.m_state.m_nPassNum = 2;
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process when a file passes the limit. Ignored, it lets the
    // write fail with an error that SaveProgress can handle.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit goes down; the hard one stays, so the old value can be set again without
    // special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveProgress(d, d.m_state.m_strIniPath);
    // Limit and signal handling belong to the whole process, so both are put back before the first
    // check that could end the test.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(fixture::ReadFile(w.dir / "test.ini"), oldIni);
    EXPECT_EQ(fixture::ReadFile(w.dir / "grect.dat"), "old rects");
    EXPECT_EQ(fixture::ReadFile(w.dir / "gaction.dat"), "old actions");
    ASSERT_EQ(w.boxes.shown.size(), 1u);
    // The new copy could not be written; the old grect.dat is whole.
    EXPECT_NE(w.boxes.shown[0].find("grect.dat.tesmar-new-"), std::string::npos) << w.boxes.shown[0];
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(w.dir.path()))
        ++entries;
    // test.ini, grect.dat and gaction.dat.
    EXPECT_EQ(entries, 3u);  // no temporary file left behind

    // Without the limit the same save replaces all three.
    SaveProgress(d, d.m_state.m_strIniPath);
    EXPECT_EQ(w.Setting("passnum"), "2");
    EXPECT_EQ(fixture::ReadFile(w.dir / "grect.dat").size(), 40u * 164u);
    // The 40 objects have empty lists, so there are no action records to write.
    EXPECT_EQ(fixture::ReadFile(w.dir / "gaction.dat"), "");
}

TEST(DataProgress, AFailedSaveIsToldOncePerRun)
{
    DataWorld w;
    CKivDlg& d = *w.dlg;
    // The folder does not exist, so no file can be created in it.
    d.m_state.m_strDataDir = ".\\missing-folder\\";
    d.m_state.m_strIniPath = ".\\missing-folder\\test.ini";
    d.m_state.m_objects.resize(1);
    d.m_state.m_selectionBar.slots = {Slot(3)};
    SaveProgress(d, d.m_state.m_strIniPath);
    SaveProgress(d, d.m_state.m_strIniPath);
    // A single setting shares the memory of the failure with the full save: it returns false but
    // adds no second box.
    EXPECT_FALSE(WriteSetting(d, d.m_state.m_strIniPath, "money", "1"));
    ASSERT_EQ(w.boxes.shown.size(), 1u);
    EXPECT_NE(w.boxes.shown[0].find("missing-folder"), std::string::npos) << w.boxes.shown[0];
    EXPECT_NE(w.boxes.shown[0].find("No such file"), std::string::npos) << w.boxes.shown[0];
    EXPECT_TRUE(d.m_state.m_bSaveFailureShown);
}

TEST(DataProgress, ASaveThatFailsAsTheGameClosesDoesNotOfferToKeepPlaying)
{
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "playing");
        // A new world for each round, because the message appears once per run and the second
        // round would otherwise stay silent.
        DataWorld w;
        CKivDlg& d = *w.dlg;
        d.m_state.m_strDataDir = ".\\missing-folder\\";
        d.m_state.m_strIniPath = ".\\missing-folder\\test.ini";
        d.m_state.m_objects.resize(1);
        d.m_state.m_selectionBar.slots = {Slot(3)};
        d.m_state.m_bClosing = closing;
        SaveProgress(d, d.m_state.m_strIniPath);
        ASSERT_EQ(w.boxes.shown.size(), 1u);
        const std::string& text = w.boxes.shown[0];
        EXPECT_NE(text.find("missing-folder"), std::string::npos) << text;
        // Comparing the search result with closing tests both directions at once: the words must
        // be there while playing and absent while closing. The next line does the reverse for its
        // own words.
        EXPECT_EQ(text.find("keep playing") == std::string::npos, closing) << text;
        EXPECT_EQ(text.find("when it closed") != std::string::npos, closing) << text;
    }
}

}  // namespace
