// Where the game keeps its data: the per-user folder below the documents
// folder, the first-run copy into it, and the fall-back to the game's own
// folder when it cannot be made.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "app/CKivDlg.h"
#include "platform/FileSet.h"
#include "platform/Files.h"
#include "support/Fixture.h"

namespace {

namespace fs = std::filesystem;

// Each case lays out files in a scratch game folder, starts a headless session over it, and reads
// the outcome from the dialog's data paths, from the files on disk and, where the player is told
// something, from the call trace. DataFolder supplies three small source files with distinct
// contents, so that a test can tell a copied file from a kept one. The start-up has finished by
// the time the session's constructor returns, so everything a case needs on disk must be arranged
// before Start. The fall-back cases share ExpectGameFolderUsed, and cases that change process-wide
// settings put them back themselves.
struct DataFolder : fixture::GameFolder {
    DataFolder()
    {
        Write("test.ini", "[setting]\npassnum=1\n");
        Write("grect.dat", "R");
        Write("gaction.dat", "A");
    }
    // Starts the game (nothing but the start-up) with `docs` as the documents folder.
    std::unique_ptr<HeadlessSession> Start(const std::string& docs) const
    {
        HeadlessOptions options = fixture::Options(*this);
        options.documentsDir = docs;
        return std::make_unique<HeadlessSession>(options);
    }
    // Looks only below the fixture's own documents folder. A case started with another documents
    // path has to read its files by full path instead.
    std::string Data(const std::string& name) const { return fixture::ReadFile(dataDir() + "/" + name); }
};

TEST(StartupDataFolder, TheFirstRunMakesTheFolderAndCopiesTheThreeFiles)
{
    DataFolder f;
    auto run = f.Start(f.documents());
    const CKivDlg& dlg = run->Dialog();
    // The game joins its paths with backslashes even after a host path, while the tests read the
    // same folder with forward slashes.
    EXPECT_EQ(dlg.m_state.m_strDataDir, f.documents() + "\\Tesmar3DSet\\");
    EXPECT_EQ(dlg.m_state.m_strIniPath, f.documents() + "\\Tesmar3DSet\\test.ini");
    EXPECT_EQ(f.Data("test.ini"), "[setting]\npassnum=1\n");
    EXPECT_EQ(f.Data("grect.dat"), "R");
    EXPECT_EQ(f.Data("gaction.dat"), "A");
}

TEST(StartupDataFolder, ADocumentsFolderThatDoesNotExistYetIsMadeWithIt)
{
    DataFolder f;
    // The path is nested, so the start has to make the folders above Documents too, not just
    // Tesmar3DSet.
    const std::string docs = f.dir / "home/new/Documents";
    auto run = f.Start(docs);
    EXPECT_EQ(run->Dialog().m_state.m_strDataDir, docs + "\\Tesmar3DSet\\");
    EXPECT_EQ(fixture::ReadFile(docs + "/Tesmar3DSet/grect.dat"), "R");
}

TEST(StartupDataFolder, TheSecondRunCopiesNothing)
{
    DataFolder f;
    // The first session is ended at once, so nothing of it is still running when the files are
    // altered below.
    f.Start(f.documents()).reset();
    // Sources and copies are made to differ in both directions: a second copy would bring
    // passnum=9, R2 or A, while untouched data keeps passnum=1, R and played.
    f.Write("test.ini", "[setting]\npassnum=9\n");
    f.Write("grect.dat", "R2");
    fixture::WriteFile(f.dataDir() + "/gaction.dat", "played");
    f.Start(f.documents()).reset();
    EXPECT_EQ(f.Data("test.ini"), "[setting]\npassnum=1\n");
    EXPECT_EQ(f.Data("grect.dat"), "R");
    EXPECT_EQ(f.Data("gaction.dat"), "played");
}

TEST(StartupDataFolder, AnExistingTestIniMeansNothingIsCopiedEvenWithTheDataFilesMissing)
{
    DataFolder f;
    // test.ini alone marks the first run as done. Its passnum=4 differs from the game folder's 1,
    // so an overwrite would show, and both data files have sources that could have been copied.
    fixture::WriteFile(f.dataDir() + "/test.ini", "[setting]\npassnum=4\n");
    auto run = f.Start(f.documents());
    EXPECT_EQ(f.Data("test.ini"), "[setting]\npassnum=4\n");
    EXPECT_FALSE(fixture::Exists(f.dataDir() + "/grect.dat"));
    EXPECT_FALSE(fixture::Exists(f.dataDir() + "/gaction.dat"));
}

TEST(StartupDataFolder, MissingSourcesAreSkippedAndTheOthersStillCopied)
{
    DataFolder f;
    // gaction.dat must still arrive, so a missing source may neither end the copying nor cause the
    // fall-back.
    fs::remove(f.resources() + "/grect.dat");
    auto run = f.Start(f.documents());
    EXPECT_EQ(f.Data("test.ini"), "[setting]\npassnum=1\n");
    EXPECT_FALSE(fixture::Exists(f.dataDir() + "/grect.dat"));
    EXPECT_EQ(f.Data("gaction.dat"), "A");
}

// Expects paths relative to the game folder. It compares test.ini with the text DataFolder wrote,
// so a case that replaces that file must make its own checks; why names the case in a failure.
void ExpectGameFolderUsed(const DataFolder& f, HeadlessSession& run, const std::string& why)
{
    const CKivDlg& dlg = run.Dialog();
    EXPECT_EQ(dlg.m_state.m_strDataDir, ".\\") << why;
    EXPECT_EQ(dlg.m_state.m_strIniPath, ".\\test.ini") << why;
    // The game's own test.ini is the per-user one now: nothing was copied over it.
    EXPECT_EQ(fixture::ReadFile(f.resources() + "/test.ini"), "[setting]\npassnum=1\n") << why;
}

TEST(StartupDataFolder, ADocumentsFolderBelowARegularFileFallsBackToTheGameFolder)
{
    DataFolder f;
    // Nothing can be created below a regular file, whatever rights the user has, so this case
    // needs no permission check, unlike the read-only one.
    fixture::WriteFile(f.dir / "plainfile", "x");
    auto run = f.Start(f.dir / "plainfile/Documents");
    ExpectGameFolderUsed(f, *run, "documents below a file");
}

TEST(StartupDataFolder, ThePlayerIsToldOnceWhereTheProgressIsKeptInstead)
{
    DataFolder f;
    fixture::WriteFile(f.dataDir(), "not a folder");
    std::ostringstream trace;
    {
        // The session lives in its own block so that it has closed before the trace is read.
        // Twelve seconds of game time span many timer ticks, so a message repeated by a tick would
        // be counted below.
        HeadlessSession run(fixture::Options(f, &trace));
        run.Wait(12000);
    }
    const std::string text = trace.str();
    // The message names the resolved folder, so the expected text is resolved too, in case the
    // scratch folder is reached through a symbolic link.
    const std::string box = "\"Your progress is kept in " + fs::canonical(f.resources()).string() +
                            " because the folder " + f.documents() + "/Tesmar3DSet cannot be made or used.\"";
    EXPECT_NE(text.find("\"op\": \"MessageBox\", \"args\": [" + box + "]"), std::string::npos) << text.substr(0, 600);
    // Counts the message by searching again one character past each hit; the check above proves
    // the exact text, this one that it appears a single time.
    size_t boxes = 0;
    for (size_t at = text.find("Your progress is kept"); at != std::string::npos;
         at = text.find("Your progress is kept", at + 1))
        ++boxes;
    EXPECT_EQ(boxes, 1u);
}

TEST(StartupDataFolder, ARegularFileNamedLikeTheDataFolderFallsBackToTheGameFolder)
{
    DataFolder f;
    fixture::WriteFile(f.dataDir(), "not a folder");
    auto run = f.Start(f.documents());
    ExpectGameFolderUsed(f, *run, "Tesmar3DSet is a file");
    // The file standing in the way may be the player's own, so falling back must leave it as it
    // was.
    EXPECT_EQ(fixture::ReadFile(f.dataDir()), "not a folder");
}

TEST(StartupDataFolder, AReadOnlyDocumentsFolderFallsBackToTheGameFolder)
{
    DataFolder f;
    fs::create_directories(f.documents());
    // Execute permission stays so that paths below the folder can still be looked up; only
    // creating entries is refused.
    fs::permissions(f.documents(), fs::perms::owner_read | fs::perms::owner_exec);
    // A privileged user can write despite the missing permission, and then the fall-back would not
    // happen. The permissions are restored before the skip as well.
    if (::access(f.documents().c_str(), W_OK) == 0) {
        fs::permissions(f.documents(), fs::perms::owner_all);
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    auto run = f.Start(f.documents());
    ExpectGameFolderUsed(f, *run, "read-only documents");
    fs::permissions(f.documents(), fs::perms::owner_all);
    EXPECT_FALSE(fixture::Exists(f.dataDir()));
}

TEST(StartupDataFolder, AFirstCopyThatFailsPlaysTheGameFolderAndSaysWhy)
{
    // A file-size limit stands in for a full disk; the pack's test.ini is larger than it.
    DataFolder f;
    // Over 6000 bytes against a limit of 4096, so copying test.ini must fail part-way, while the
    // one-byte data files would fit.
    const std::string pack = "[c3]\nname=Pea\n[setting]\npassnum=1\n;" + std::string(6000, '-') + "\n";
    f.Write("test.ini", pack);
    std::ostringstream trace;
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error that the game can handle.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered; the hard one stays, so the old value can be restored without
    // special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    auto run = std::make_unique<HeadlessSession>(fixture::Options(f, &trace));
    // The limit holds for the whole process, so it is lifted as soon as the start-up is over,
    // before the test goes on.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(run->Dialog().m_state.m_strDataDir, ".\\");
    EXPECT_EQ(run->Dialog().m_state.m_strIniPath, ".\\test.ini");
    EXPECT_EQ(fixture::ReadFile(f.resources() + "/test.ini"), pack);
    run.reset();
    const std::string text = trace.str();
    // The expected text stops at the temporary name's fixed part, leaving its ending and the
    // system's reason open. It also shows that the copy is written under a temporary name beside
    // test.ini first.
    const std::string box = "Your progress is kept in " + fs::canonical(f.resources()).string() +
                            " because the game's files could not be copied into " + f.dataDir() + " (" +
                            f.dataDir() + "/test.ini.tesmar-new-";
    EXPECT_NE(text.find(box), std::string::npos) << text.substr(0, 800);
    // Nothing half-copied is left to be taken for a first run that happened.
    EXPECT_TRUE(fs::is_empty(f.dataDir()));
}

// A save whose last steps were cut short is reported for what the start did with it.
TEST(StartupDataFolder, AnUnfinishedSaveIsReportedForWhatTheStartDid)
{
    const struct {
        const char* name;
        bool blocked;  // grect.dat cannot be replaced (a folder stands where it goes)
        const char* said;
    } cases[] = {
        {"a file changed behind the record", false,
         "its record and any new copies not yet in place were removed, and every other file was kept as it is."},
        {"a rename still refused", true, "it is kept and will be tried again at the next start."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder f;
        f.Start(f.documents()).reset();  // the first run's copy
        const FileSystem files(f.dataDir());
        // The interrupted save is built directly with FileSet on the data folder, with no game
        // running, so the next session finds it at its start.
        FileSet set(files, ".\\");
        set.Put("test.ini", "[setting]\npassnum=2\n");
        set.Put("grect.dat", "R2");
        if (c.blocked) {
            fs::remove(f.dataDir() + "/grect.dat");
            // A folder with something in it cannot be replaced by renaming a file onto it, so the
            // refusal lasts into the next start.
            fs::create_directories(f.dataDir() + "/grect.dat/inside");
            EXPECT_FALSE(set.Commit());  // test.ini renamed, grect.dat refused: the record stays
        } else {
            ASSERT_TRUE(set.CommitUntil(6));  // both renamed, the record still there
            // The text is neither the old R nor the new R2, so the file matches neither side of
            // the save.
            fixture::WriteFile(f.dataDir() + "/grect.dat", "edited by hand");
        }
        // Without the record there would be nothing for the start to report, and the case would
        // not test what it claims to.
        ASSERT_TRUE(fixture::Exists(f.dataDir() + "/" + kFileSetRecord));
        std::ostringstream trace;
        {
            HeadlessSession session(fixture::Options(f, &trace));
        }
        const std::string text = trace.str();
        EXPECT_NE(text.find(c.said), std::string::npos) << text.substr(0, 800);
        // The record outlives the start exactly when the rename is still refused, as the retry
        // needs it.
        EXPECT_EQ(fixture::Exists(f.dataDir() + "/" + kFileSetRecord), c.blocked);
        size_t staged = 0;
        for (const auto& e : fs::directory_iterator(f.dataDir()))
            staged += e.path().filename().string().find(".tesmar-new-") != std::string::npos;
        // In the blocked case test.ini has already been renamed, so just grect.dat's new copy
        // waits; in the other case none may remain.
        EXPECT_EQ(staged, c.blocked ? 1u : 0u);
    }
}

TEST(StartupDataFolder, ARelativeDocumentsPathIsTakenFromTheCurrentFolder)
{
    DataFolder f;
    const fs::path before = fs::current_path();
    // The scratch root is not the game folder, so the two places a relative path could be taken
    // from give different results.
    fs::current_path(f.dir.path());
    auto run = f.Start("docs2");
    // The current folder belongs to the whole process, so it is put back before the checks and for
    // the tests that follow.
    fs::current_path(before);
    EXPECT_EQ(fixture::ReadFile(f.dir / "docs2/Tesmar3DSet/grect.dat"), "R");
    EXPECT_FALSE(fixture::Exists(f.resources() + "/docs2"));
}

}  // namespace
