/*
 * Checks reading and writing of ini files: names match with case ignored, repeated sections merge,
 * the first of a repeated key wins, and a write changes one line or leaves the old file as it was.
 * Some tests parse a text in memory with IniDocument, which gives sections, keys and line numbers.
 * Others go through IniService on a test.ini in a temporary folder and compare the raw bytes
 * afterwards. Where both ways answer the same question, or a plain scan can, the tests hold one
 * against the other. The entry limit is tested on both sides of its edge.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/IniFile.h"
#include "support/Fixture.h"
#include "support/FullDisk.h"
#include "support/ReadOnlyFolder.h"

namespace {

using Names = std::vector<std::string>;

// The order of the members matters: files is built from dir and ini from files, and they are
// destroyed in reverse. Text and Put go round the service, so a test sees the exact bytes on disk
// and not what the service makes of them.
struct IniFolder {
    fixture::TempDir dir;
    FileSystem files{dir.path()};
    IniService ini{files};
    std::string Text() const { return fixture::ReadFile(dir / "test.ini"); }
    void Put(const std::string& text) const { fixture::WriteFile(dir / "test.ini", text); }
};

const char* const kSample =
    "; made by hand\n"
    "[setting]\n"
    "passnum=3\n"
    "  Money = 120  \n"
    "\n"
    "[A2]\n"
    "movetype=1\n"
    "normal=\"1_100_2_100\"\n"
    "no equals sign here\n"
    "[s1]\n"
    "g1=2_0_1_10\n"
    "g2=2_5_3_10\n"
    "[setting]\n"
    "getanimal=1_2\n";

// Sections come in the order of their first header, and getanimal from the second [setting] block
// follows the keys of the first. Names are returned as the file spells them, even when asked for
// in capitals. A missing section or file gives an empty list.
TEST(PlatformIni, SectionAndKeyListsKeepFileOrderAndMergeARepeatedSection)
{
    IniFolder f;
    f.Put(kSample);
    EXPECT_EQ(f.ini.SectionNames(".\\test.ini"), (Names{"setting", "A2", "s1"}));
    EXPECT_EQ(f.ini.KeyNames(".\\test.ini", "SETTING"), (Names{"passnum", "Money", "getanimal"}));
    EXPECT_EQ(f.ini.KeyNames(".\\test.ini", "s1"), (Names{"g1", "g2"}));
    EXPECT_EQ(f.ini.KeyNames(".\\test.ini", "none"), Names{});
    EXPECT_EQ(f.ini.SectionNames(".\\missing.ini"), Names{});
}

TEST(PlatformIni, ValuesAreFoundWithCaseIgnoredTrimmedUnquotedOrDefaulted)
{
    IniFolder f;
    f.Put(kSample);
    const struct {
        const char* section;
        const char* key;
        const char* def;
        const char* want;
    } cases[] = {
        {"setting", "passnum", "", "3"},
        {"SETTING", "money", "", "120"},       // names in any case, blanks around the value cut
        {"a2", "NORMAL", "", "1_100_2_100"},   // quotes around a value dropped
        {"setting", "getanimal", "", "1_2"},   // from the second [setting] block
        {"setting", "scrproc", "-1", "-1"},    // missing key: the default
        {"nosuch", "passnum", "x", "x"},       // missing section: the default
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.ini.GetString(".\\test.ini", c.section, c.key, c.def), c.want) << c.section << "/" << c.key;
    EXPECT_EQ(f.ini.GetString(".\\missing.ini", "setting", "passnum", "7"), "7");
}

TEST(PlatformIni, LongValuesAreReadWhole)
{
    IniFolder f;
    std::string longList;
    for (int i = 1; i <= 600; ++i)
        longList += (i > 1 ? "_" : "") + std::to_string(i);
    // The list has 1692 digits and 599 underscores, 2291 characters. The check keeps the test
    // meaningful if the loop is ever shortened.
    ASSERT_GT(longList.size(), 1024u);
    f.Put("[setting]\ngetanimal=" + longList + "\n");
    EXPECT_EQ(f.ini.GetString(".\\test.ini", "setting", "getanimal"), longList);
}

// Each case compares the whole file. For an existing key everything up to the equals sign stays
// and everything after it up to the line ending is replaced, so "  Money = 5  " becomes "  Money
// =70". Added lines take the line ending the file already uses, and a new section is set off by a
// blank line.
TEST(PlatformIni, WritesChangeOnlyTheirOwnLine)
{
    const struct {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    } cases[] = {
        {"existing key keeps its spelling and indent",
         "[a]\n  Money = 5  \r\nx=1\n", "A", "money", "70",
         "[a]\n  Money =70\r\nx=1\n"},
        {"new key goes after the section's last key, before its blank lines",
         "[setting]\r\npassnum=1\r\n\r\n[s1]\r\ng1=1\r\n", "setting", "money", "500",
         "[setting]\r\npassnum=1\r\nmoney=500\r\n\r\n[s1]\r\ng1=1\r\n"},
        {"new section at the end with the file's line ending",
         "[s1]\r\ng1=1\r\n", "setting", "passnum", "2",
         "[s1]\r\ng1=1\r\n\r\n[setting]\r\npassnum=2\r\n"},
        {"a last line without an ending keeps its bytes and gets one",
         "[setting]\npassnum=1", "setting", "money", "9",
         "[setting]\npassnum=1\nmoney=9\n"},
        {"mixed line endings and comments survive",
         "; c\r\n[setting]\npassnum=1\r\n# other\nmoney=3\n", "setting", "money", "4",
         "; c\r\n[setting]\npassnum=1\r\n# other\nmoney=4\n"},
        {"a missing file is created", "", "setting", "passnum", "1",
         "[setting]\npassnum=1\n"},
        {"a last line ending in a bare carriage return gets the file's ending before the new key",
         "[s1]\r\ng1=1\r\n[setting]\r\npassnum=1\r", "setting", "lastsel", "3_4",
         "[s1]\r\ng1=1\r\n[setting]\r\npassnum=1\r\nlastsel=3_4\r\n"},
        {"the same in a file of plain line feeds",
         "[setting]\npassnum=1\r", "setting", "lastsel", "3",
         "[setting]\npassnum=1\nlastsel=3\n"},
        {"a new section after a bare carriage return starts on a line of its own",
         "[s1]\ng1=1\r", "setting", "money", "5",
         "[s1]\ng1=1\n\n[setting]\nmoney=5\n"},
        {"a byte order mark stays in front of the first section",
         "\xEF\xBB\xBF[setting]\nmoney=1\n", "setting", "money", "2",
         "\xEF\xBB\xBF[setting]\nmoney=2\n"},
    };
    for (const auto& c : cases) {
        IniFolder f;
        // An empty text means that no file is made at all, which is what the case of the missing
        // file needs.
        if (!c.before.empty())
            f.Put(c.before);
        std::string error;
        EXPECT_TRUE(f.ini.WriteString(".\\test.ini", c.section, c.key, c.value, &error)) << c.name << ": " << error;
        EXPECT_EQ(f.Text(), c.after) << c.name;
        // Reading the value back catches a line that looks right in the bytes but is not found as
        // a key of its section.
        EXPECT_EQ(f.ini.GetString(".\\test.ini", c.section, c.key), c.value) << c.name;
    }
}

TEST(PlatformIni, AWriteIntoALargeFileKeepsEveryOtherByte)
{
    IniFolder f;
    f.Put(kSample);
    ASSERT_TRUE(f.ini.WriteString(".\\test.ini", "s1", "g2", "9_9_9_9"));
    std::string want = kSample;
    // 11 is the length of the old line without its ending; the new line is one character shorter,
    // so the bytes behind it have to move up unchanged.
    want.replace(want.find("g2=2_5_3_10"), 11, "g2=9_9_9_9");
    EXPECT_EQ(f.Text(), want);
}

// The order of a directory listing is unspecified. The callers expect a single entry, so they
// don't depend on it; a longer expected list would need sorting.
std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    return names;
}

TEST(PlatformIni, AFailedWriteInAReadOnlyFolderLeavesTheOldFileWhole)
{
    IniFolder f;
    f.Put(kSample);
    std::string error;
    {
        // The guard lives only for the write. The file and the folder are looked at after its end,
        // and the single entry found there shows that no temporary file was left behind.
        fixture::ReadOnlyFolder readOnly(f.dir.path());
        EXPECT_FALSE(f.ini.WriteString(".\\test.ini", "setting", "money", "1", &error));
    }
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    EXPECT_EQ(f.Text(), kSample);
    EXPECT_EQ(FolderEntries(f.dir.path()), std::vector<std::string>{"test.ini"});
}

TEST(PlatformIni, AWriteThatRunsOutOfSpaceLeavesTheOldFileWholeAndNoTemporaryFile)
{
    // A file-size limit stands in for a full disk (it stops root as well).
    IniFolder f;
    f.Put(kSample);
    // 65536 characters against a limit of 4096, so the new file can't fit whatever else it holds.
    const std::string big(64 * 1024, '7');
    fixture::FullDisk full(4096);
    // If the limit were not in force the write would simply succeed, and the test would say
    // nothing about a full disk.
    ASSERT_TRUE(full.Holds());
    std::string error;
    const bool ok = f.ini.WriteString(".\\test.ini", "setting", "getanimal", big, &error);
    // Lifted before the results are checked, so that the checks themselves run without the limit.
    full.End();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(f.Text(), kSample);
    EXPECT_EQ(FolderEntries(f.dir.path()), std::vector<std::string>{"test.ini"});
}

TEST(PlatformIni, AFileThatCannotBeReadIsNotReplaced)
{
    // A folder where the file should be: neither readable as text nor replaceable.
    IniFolder f;
    std::filesystem::create_directory(f.dir / "test.ini");
    // With a file inside, the folder can't be taken away by a plain remove either, and its content
    // shows afterwards whether anything was touched.
    fixture::WriteFile(f.dir / "test.ini/keep", "x");
    EXPECT_FALSE(f.ini.WriteString(".\\test.ini", "setting", "money", "1"));
    EXPECT_EQ(fixture::ReadFile(f.dir / "test.ini/keep"), "x");
}

TEST(PlatformIni, AKeyAddedAfterABareCarriageReturnSurvivesTheNextWrite)
{
    // The new key once stuck to the last line, and the next write of that
    // line's key took it away.
    IniFolder f;
    f.Put("[setting]\r\npassnum=1\r");
    ASSERT_TRUE(f.ini.WriteString(".\\test.ini", "setting", "lastsel", "3_12"));
    // Writes to the line that once ended in the bare carriage return. lastsel survives only if the
    // first write gave that line a proper ending.
    ASSERT_TRUE(f.ini.WriteString(".\\test.ini", "setting", "passnum", "2"));
    EXPECT_EQ(f.ini.GetString(".\\test.ini", "setting", "lastsel"), "3_12");
    EXPECT_EQ(f.ini.GetString(".\\test.ini", "setting", "passnum"), "2");
    EXPECT_EQ(f.ini.KeyNames(".\\test.ini", "setting"), (Names{"passnum", "lastsel"}));
}

// The same file read by the index and by a plain scan of the keys in file
// order: the first of each name (case ignored) must win either way.
TEST(PlatformIni, TheIndexFindsWhatAScanInFileOrderFinds)
{
    std::string text = "[Big]\n";
    const int n = 5000;
    // 5000 lines but 1700 names: Key5 appears with v5, v1705 and v3405, and v5 has to win.
    for (int i = 0; i < n; ++i)
        text += "Key" + std::to_string(i % 1700) + "=v" + std::to_string(i) + "\n";
    // 300 headers for 120 sections, so each name comes back two or three times: s7 is opened at 7,
    // 127 and 247.
    for (int i = 0; i < 300; ++i)
        text += "[s" + std::to_string(i % 120) + "]\nk" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    // A late header in other capitals. Its key5 must lose to the Key5 above, while extra is new
    // and joins the first section.
    text += "[BIG]\nkey5=late\nextra=1\n";
    const IniDocument doc = IniDocument::Parse(text);
    ASSERT_EQ(doc.sections.size(), 121u);
    const IniSection* big = doc.Find("big");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->name, "Big");
    ASSERT_EQ(big->keys.size(), 1701u);  // 1700 names, then "extra" from the repeated header
    for (int i = 0; i < 1700; ++i) {
        EXPECT_EQ(big->keys[i].name, "Key" + std::to_string(i));
        const IniKey* k = big->FindKey("KEY" + std::to_string(i));
        ASSERT_NE(k, nullptr) << i;
        EXPECT_EQ(k->value, "v" + std::to_string(i));
        EXPECT_EQ(k->line, i + 2);
    }
    EXPECT_EQ(big->keys.back().name, "extra");
    EXPECT_EQ(big->FindKey("key1700"), nullptr);
    // A mere beginning of many names must not match.
    EXPECT_EQ(big->FindKey("key"), nullptr);
    const IniSection* s7 = doc.Find("S7");
    ASSERT_NE(s7, nullptr);
    EXPECT_EQ(s7->keys.size(), 3u);  // k7, k127, k247: one section for three headers
    EXPECT_EQ(s7->keys[1].name, "k127");
    EXPECT_EQ(doc.Find("s120"), nullptr);
    // Compares addresses: Find has to return the element of the list itself, for each merged
    // section.
    for (size_t i = 0; i < doc.sections.size(); ++i)
        EXPECT_EQ(doc.Find(doc.sections[i].name), &doc.sections[i]);
}

TEST(PlatformIni, AFileOfMoreEntriesThanAnyGameHoldsIsRefusedWithAReason)
{
    std::string text = "[setting]\n";
    text.reserve(kMaxIniEntries * 4 + 16);
    // Together with the header this is one entry too many. All lines repeat the same key, so the
    // limit counts entries as they stand in the file and not the names that remain after merging.
    for (size_t i = 0; i < kMaxIniEntries; ++i)
        text += "a=1\n";
    const IniDocument refused = IniDocument::Parse(text);
    EXPECT_FALSE(refused.loaded);
    EXPECT_TRUE(refused.sections.empty());
    EXPECT_NE(refused.refused.find("more than 1000000 sections and keys"), std::string::npos) << refused.refused;
    text.erase(text.size() - 4);  // one entry fewer: exactly the most that is read
    const IniDocument read = IniDocument::Parse(text);
    EXPECT_TRUE(read.loaded);
    EXPECT_TRUE(read.refused.empty());
    ASSERT_EQ(read.sections.size(), 1u);
    // A million entries are read here, yet only the first a is kept.
    EXPECT_EQ(read.sections[0].keys.size(), 1u);
}

// A text too short to hold more entries than the most is not counted first;
// the shortest text that holds one too many (a header and keys of two
// characters, the last line without its ending) must still be counted and
// refused.
TEST(PlatformIni, TheShortestTextOfOneEntryTooManyIsRefused)
{
    std::string text = "[]\n";
    text.reserve(3 * kMaxIniEntries + 8);
    // Starts at 1 because the last key is added below without its line ending. The header takes 3
    // characters, these keys 3 each and the last one 2, hence 3 * kMaxIniEntries + 2.
    for (size_t i = 1; i < kMaxIniEntries; ++i)
        text += "a=\n";
    text += "a=";
    ASSERT_EQ(text.size(), 3 * kMaxIniEntries + 2);
    const IniDocument refused = IniDocument::Parse(text);
    EXPECT_FALSE(refused.loaded);
    EXPECT_NE(refused.refused.find("more than 1000000 sections and keys"), std::string::npos) << refused.refused;
    // Takes off the line feed before the last key and the key's two characters, so the text again
    // ends without a line ending.
    text.erase(text.size() - 3);  // the last key less: exactly the most
    EXPECT_TRUE(IniDocument::Parse(text).loaded);
}

// Names are ordered with ASCII letters folded and every other byte as an
// unsigned value; the first of a name in file order is the one found.
TEST(PlatformIni, KeysDifferingInCaseOrHighBytesAreFoundAsAScanFindsThem)
{
    // Picked for the places where orderings disagree. An underscore lies between capital and small
    // letters, so "A_" sorts before "ab" when folded to small letters and after it when folded to
    // capitals. Bytes from 0x80 up would sort first if taken as signed. "[x" opens a bracket
    // without closing it and must still be read as a key.
    const std::vector<std::string> names = {"b", "B", "\xC3\xA4", "a",  "\xC3\x84", "A_",   "a",    "ab", "Ab",
                                            "~", "_", "[x",       "zz", "Z",        "\x7F", "\xFF", "aB"};
    std::string text = "[s]\n";
    for (size_t i = 0; i < names.size(); ++i)
        text += names[i] + "=" + std::to_string(i) + "\n";
    const IniDocument doc = IniDocument::Parse(text);
    const IniSection* s = doc.Find("S");
    ASSERT_NE(s, nullptr);
    // The cast is needed because tolower is undefined for negative values other than EOF, which is
    // what high bytes become where char is signed.
    auto same = [](const std::string& x, const std::string& y) {
        if (x.size() != y.size())
            return false;
        for (size_t i = 0; i < x.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i])))
                return false;
        return true;
    };
    // The names a plain scan would keep, each in its first spelling: 13 of the 17, as B, the
    // second a, Ab and aB repeat earlier ones.
    std::vector<std::string> kept;
    for (const std::string& n : names) {
        bool seen = false;
        for (const std::string& k : kept)
            seen = seen || same(k, n);
        if (!seen)
            kept.push_back(n);
    }
    ASSERT_EQ(s->keys.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(s->keys[i].name, kept[i]);
    for (const std::string& n : names) {
        size_t first = 0;
        // Always ends, since n is itself in the list. For "aB", the last name, it stops at "ab",
        // so the value expected is 7.
        while (!same(names[first], n))
            ++first;
        const IniKey* k = s->FindKey(n);
        ASSERT_NE(k, nullptr) << n;
        EXPECT_EQ(k->value, std::to_string(first)) << n;
    }
    EXPECT_EQ(s->FindKey("c"), nullptr);
    // The first byte of two of the names alone is not a name.
    EXPECT_EQ(s->FindKey("\xC3"), nullptr);
}

// One value is read by a scan that stops at it; it must be what the document
// holds, and nothing from a file the document refuses, wherever the value is.
TEST(PlatformIni, OneValueIsWhatTheDocumentHolds)
{
    IniFolder f;
    // The added blocks repeat keys of the sample: movetype must stay 1 and g2 must stay 2_5_3_10,
    // while speed is new and is found as 4 in the second [A2] block.
    const std::string text = std::string(kSample) + "[A2]\nmovetype=2\nspeed=4\nMOVETYPE=3\n[s1]\ng2=late\n";
    f.Put(text);
    const IniDocument doc = IniDocument::Parse(text);
    for (const char* section : {"setting", "A2", "a2", "s1", "none"})
        for (const char* key : {"passnum", "money", "getanimal", "movetype", "normal", "speed", "g1", "g2", "x"}) {
            const IniSection* s = doc.Find(section);
            const IniKey* k = s ? s->FindKey(key) : nullptr;
            // The question mark stands for a key that was not found, as no value in the text is
            // one.
            EXPECT_EQ(f.ini.GetString(".\\test.ini", section, key, "?"), k ? k->value : "?") << section << "/" << key;
        }
    // The wanted value is on the second line, and the entry too many only at the far end. A scan
    // that answered as soon as it met passnum would return 4 from a file the document refuses.
    std::string refused = "[setting]\npassnum=4\n";
    for (size_t i = 1; i < kMaxIniEntries; ++i)
        refused += "a=\n";
    f.Put(refused);
    EXPECT_EQ(f.ini.GetString(".\\test.ini", "setting", "passnum", "?"), "?");
    // One key fewer brings the file to the limit, and the same question is answered.
    refused.erase(refused.size() - 3);
    f.Put(refused);
    EXPECT_EQ(f.ini.GetString(".\\test.ini", "setting", "passnum", "?"), "4");
}

// The numbers are those of the text as written, counted from 1, with comments, blank lines and
// lines without an equals sign included.
TEST(PlatformIni, ParseRemembersTheLineOfEverySectionAndKey)
{
    const IniDocument doc = IniDocument::Parse(kSample);
    const IniSection* s1 = doc.Find("S1");
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->line, 10);
    ASSERT_EQ(s1->keys.size(), 2u);
    EXPECT_EQ(s1->keys[1].name, "g2");
    EXPECT_EQ(s1->keys[1].line, 12);
}

}  // namespace
