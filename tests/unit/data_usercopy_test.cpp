// The per-user copy of test.ini and the pack's: telling when they have
// parted, naming both files, and starting again from the pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "data/DataCheck.h"
#include "data/ResetProgress.h"
#include "data/StaleCopy.h"
#include "main/CommandLine.h"
#include "platform/IniFile.h"
#include "support/Fixture.h"

namespace {

namespace fs = std::filesystem;

// The pack's side of each comparison. The copies below are this text with a change or two, so when
// an expectation fails the changed line shows which rule broke.
constexpr const char* kPack =
    "[c3]\nfriend=1\nnormal=1_50\n[pass1]\ng1=201_10_1_7\nenco=8\n[setting]\npassnum=1\nmoney=500\n";

TEST(StaleCopy, OnlyTheKindAndPassSectionsCount)
{
    struct Case {
        const char* what;
        const char* copy;
        bool differ;
    } cases[] = {
        {"the same file", kPack, false},
        {"progress moved on",
         "[c3]\nfriend=1\nnormal=1_50\n[pass1]\ng1=201_10_1_7\nenco=8\n[setting]\npassnum=4\nmoney=90\n"
         "getanimal=_3_8\nlastsel=_3\n",
         false},
        {"comments and blank lines", "; mine\n[c3]\nfriend=1\n\nnormal=1_50\n[pass1]\ng1=201_10_1_7\nenco=8\n", false},
        {"another section the game does not read", "[c3]\nfriend=1\nnormal=1_50\n[notes]\nx=1\n[pass1]\ng1=201_10_1_7\nenco=8\n",
         false},
        {"a kind's value", "[c3]\nfriend=1\nnormal=1_60\n[pass1]\ng1=201_10_1_7\nenco=8\n", true},
        {"a kind's key more", "[c3]\nfriend=1\nnormal=1_50\nbeat=2\n[pass1]\ng1=201_10_1_7\nenco=8\n", true},
        {"a pass's spawn", "[c3]\nfriend=1\nnormal=1_50\n[pass1]\ng1=201_10_2_7\nenco=8\n", true},
        {"a pass more", "[c3]\nfriend=1\nnormal=1_50\n[pass1]\ng1=201_10_1_7\nenco=8\n[pass2]\nenco=0\n", true},
        {"a kind less", "[pass1]\ng1=201_10_1_7\nenco=8\n", true},
    };
    const IniDocument pack = IniDocument::Parse(kPack);
    for (const Case& c : cases) {
        // Compared both ways round, because a walk over one document's sections alone would miss a
        // section that only the other one has, as in "a pass more" and "a kind less".
        EXPECT_EQ(KindsAndPassesDiffer(pack, IniDocument::Parse(c.copy)), c.differ) << c.what;
        EXPECT_EQ(KindsAndPassesDiffer(IniDocument::Parse(c.copy), pack), c.differ) << c.what;
    }
}

// A game folder with the pack's test.ini in the resources and the player's copy in the data
// folder. An empty copyText means that no copy is written at all, not that an empty one is; the
// reset tests rely on this to start without a data folder.
struct Folders {
    fixture::GameFolder folder;
    std::string pack() const { return folder.resources() + "/test.ini"; }
    std::string copy() const { return folder.dataDir() + "/test.ini"; }
    Folders(const std::string& packText, const std::string& copyText)
    {
        folder.Write("test.ini", packText);
        if (!copyText.empty())
            fixture::WriteFile(copy(), copyText);
    }
};

TEST(StaleCopy, TheCheckNamesBothFilesWhenTheyDiffer)
{
    // This copy has 60 where the pack has 50, and it lacks the pass as well.
    Folders f(kPack, "[c3]\nfriend=1\nnormal=1_60\n");
    std::ostringstream out;
    DataCheckOptions options;
    // The check finds the player's copy through this folder; the loop below shows that it stays
    // quiet about the copy when none is given.
    options.documentsDir = f.folder.documents();
    RunDataCheck(f.folder.resources(), out, options);
    const std::string text = out.str();
    EXPECT_NE(text.find("warning: The game plays " + f.copy() + ", copied from " + f.pack() +
                        " on the first run; their kinds or passes now differ. Run tesmar --reset-progress"),
              std::string::npos)
        << text;

    // The same kinds and passes, another documents folder, or none given: not a word.
    fixture::WriteFile(f.copy(), kPack);
    for (const std::optional<std::string>& docs :
         {std::optional<std::string>(f.folder.documents()), std::optional<std::string>(f.folder.dir / "elsewhere"),
          std::optional<std::string>()}) {
        std::ostringstream quiet;
        DataCheckOptions o;
        o.documentsDir = docs;
        RunDataCheck(f.folder.resources(), quiet, o);
        EXPECT_EQ(quiet.str().find("The game plays"), std::string::npos) << quiet.str();
    }
}

// --- --reset-progress --------------------------------------------------------

TEST(ResetProgress, KeepsTheOldCopyAsBakReplacesItAndDeletesTheSavedObjects)
{
    const std::string old = "[c3]\nfriend=1\nnormal=1_60\n[setting]\npassnum=7\nmoney=12\n";
    Folders f(kPack, old);
    fixture::WriteFile(f.folder.dataDir() + "/grect.dat", "RRRR");
    fixture::WriteFile(f.folder.dataDir() + "/gaction.dat", "AAAA");
    std::ostringstream out;
    EXPECT_EQ(ResetProgress(f.folder.resources(), f.folder.documents(), out), 0);
    // The new copy equals the pack's and the backup equals the old text, which holds only if the
    // backup is made before the copy is overwritten. The other order would lose the player's
    // progress.
    EXPECT_EQ(fixture::ReadFile(f.copy()), kPack);
    EXPECT_EQ(fixture::ReadFile(f.copy() + ".bak"), old);
    EXPECT_FALSE(fixture::Exists(f.folder.dataDir() + "/grect.dat"));
    EXPECT_FALSE(fixture::Exists(f.folder.dataDir() + "/gaction.dat"));
    const std::string text = out.str();
    EXPECT_NE(text.find("Kept the old copy as " + f.copy() + ".bak\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Replaced " + f.copy() + " with " + f.pack() + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Deleted the saved objects in " + f.folder.dataDir() + "/grect.dat\n"), std::string::npos);

    // Reset again: the backup now holds the pack's copy, nothing else is there to delete.
    std::ostringstream again;
    EXPECT_EQ(ResetProgress(f.folder.resources(), f.folder.documents(), again), 0);
    // There is one backup name, so a second reset overwrites the first backup: the old text with
    // passnum=7 is gone now, and both files hold the pack's text.
    EXPECT_EQ(fixture::ReadFile(f.copy() + ".bak"), kPack);
    EXPECT_EQ(again.str().find("Deleted"), std::string::npos);
}

TEST(ResetProgress, ChangesNothingWhenItCannotReadWhatItNeeds)
{
    // No pack test.ini: the copy and the saves stay.
    {
        // The empty pack file is written by Folders and then removed, which leaves a copy and a
        // save without a pack to restore from.
        Folders f("", "[c3]\nfriend=1\n");
        fs::remove(f.pack());
        fixture::WriteFile(f.folder.dataDir() + "/grect.dat", "R");
        std::ostringstream out;
        // The pack has to be read before anything is renamed or deleted. With 1 returned, the
        // copy, the save and the missing backup show that the failure came before the first
        // change.
        EXPECT_EQ(ResetProgress(f.folder.resources(), f.folder.documents(), out), 1);
        EXPECT_EQ(fixture::ReadFile(f.copy()), "[c3]\nfriend=1\n");
        EXPECT_TRUE(fixture::Exists(f.folder.dataDir() + "/grect.dat"));
        EXPECT_FALSE(fixture::Exists(f.copy() + ".bak"));
        EXPECT_NE(out.str().find("cannot read " + f.pack() + "; nothing was changed"), std::string::npos) << out.str();
    }
    // No data folder yet: nothing to reset, and nothing is made.
    {
        Folders f(kPack, "");
        std::ostringstream out;
        // Nothing to reset counts as success, hence 0, and the data folder must not be created on
        // the way.
        EXPECT_EQ(ResetProgress(f.folder.resources(), f.folder.documents(), out), 0);
        EXPECT_FALSE(fixture::Exists(f.folder.dataDir()));
        EXPECT_NE(out.str().find("No saved progress in " + f.folder.dataDir()), std::string::npos) << out.str();
    }
    // A folder without a copy: the pack's is put there, no backup.
    {
        Folders f(kPack, "");
        // Here the folder exists but holds no copy, so there is nothing to back up, yet the pack's
        // file is still put in place.
        fs::create_directories(f.folder.dataDir());
        std::ostringstream out;
        EXPECT_EQ(ResetProgress(f.folder.resources(), f.folder.documents(), out), 0);
        EXPECT_EQ(fixture::ReadFile(f.copy()), kPack);
        EXPECT_FALSE(fixture::Exists(f.copy() + ".bak"));
    }
}

TEST(ResetProgress, TheCommandLineTakesItAloneOrWithItsFolders)
{
    // The whole error text is compared, so it also shows which rule speaks: with --script the
    // complaint is the missing --headless, not a clash with --reset-progress. The two modes are
    // refused in either order, and the message names --reset-progress first even when --headless
    // was given first.
    struct Case {
        std::vector<const char*> args;
        bool ok;
        const char* error;
    } cases[] = {
        {{"--reset-progress"}, true, ""},
        {{"--reset-progress", "--resources", "r", "--documents", "d"}, true, ""},
        {{"--reset-progress", "--check"}, false, "--reset-progress and --check do not go together"},
        {{"--headless", "--reset-progress"}, false, "--reset-progress and --headless do not go together"},
        {{"--reset-progress", "--script", "s"}, false, "--script needs --headless"},
    };
    for (const Case& c : cases) {
        // The program name takes the first place, as in main, and is counted in the size passed
        // on. The casts only fit the parameter type: these are string literals, so the parser must
        // not write to them.
        std::vector<char*> argv{const_cast<char*>("tesmar")};
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        CommandLine cl;
        std::string error;
        EXPECT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), cl, error), c.ok) << error;
        EXPECT_EQ(error, c.error);
        // The mode is looked at only after a successful parse; a refused command line promises
        // nothing about it.
        if (c.ok) {
            EXPECT_EQ(cl.mode, CommandLine::Mode::ResetProgress);
        }
    }
    EXPECT_NE(std::string(UsageText()).find("--reset-progress"), std::string::npos);
}

}  // namespace
