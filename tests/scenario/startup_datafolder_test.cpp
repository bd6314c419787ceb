// Where the game keeps its data: the per-user folder below the documents
// folder, the first-run copy into it, and the fall-back to the game's own
// folder when it cannot be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/CKivDlg.h"
#include "support/Fixture.h"

namespace {

namespace fs = std::filesystem;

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
    std::string Data(const std::string& name) const { return fixture::ReadFile(dataDir() + "/" + name); }
};

TEST(StartupDataFolder, TheFirstRunMakesTheFolderAndCopiesTheThreeFiles)
{
    DataFolder f;
    auto run = f.Start(f.documents());
    const CKivDlg& dlg = run->Dialog();
    EXPECT_EQ(dlg.m_strDataDir, f.documents() + "\\Tesmar3DSet\\");
    EXPECT_EQ(dlg.m_strIniPath, f.documents() + "\\Tesmar3DSet\\test.ini");
    EXPECT_EQ(f.Data("test.ini"), "[setting]\npassnum=1\n");
    EXPECT_EQ(f.Data("grect.dat"), "R");
    EXPECT_EQ(f.Data("gaction.dat"), "A");
}

TEST(StartupDataFolder, ADocumentsFolderThatDoesNotExistYetIsMadeWithIt)
{
    DataFolder f;
    const std::string docs = f.dir / "home/new/Documents";
    auto run = f.Start(docs);
    EXPECT_EQ(run->Dialog().m_strDataDir, docs + "\\Tesmar3DSet\\");
    EXPECT_EQ(fixture::ReadFile(docs + "/Tesmar3DSet/grect.dat"), "R");
}

TEST(StartupDataFolder, TheSecondRunCopiesNothing)
{
    DataFolder f;
    f.Start(f.documents()).reset();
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
    fixture::WriteFile(f.dataDir() + "/test.ini", "[setting]\npassnum=4\n");
    auto run = f.Start(f.documents());
    EXPECT_EQ(f.Data("test.ini"), "[setting]\npassnum=4\n");
    EXPECT_FALSE(fixture::Exists(f.dataDir() + "/grect.dat"));
    EXPECT_FALSE(fixture::Exists(f.dataDir() + "/gaction.dat"));
}

TEST(StartupDataFolder, MissingSourcesAreSkippedAndTheOthersStillCopied)
{
    DataFolder f;
    fs::remove(f.resources() + "/grect.dat");
    auto run = f.Start(f.documents());
    EXPECT_EQ(f.Data("test.ini"), "[setting]\npassnum=1\n");
    EXPECT_FALSE(fixture::Exists(f.dataDir() + "/grect.dat"));
    EXPECT_EQ(f.Data("gaction.dat"), "A");
}

void ExpectGameFolderUsed(const DataFolder& f, HeadlessSession& run, const std::string& why)
{
    const CKivDlg& dlg = run.Dialog();
    EXPECT_EQ(dlg.m_strDataDir, ".\\") << why;
    EXPECT_EQ(dlg.m_strIniPath, ".\\test.ini") << why;
    // The game's own test.ini is the per-user one now: nothing was copied over it.
    EXPECT_EQ(fixture::ReadFile(f.resources() + "/test.ini"), "[setting]\npassnum=1\n") << why;
}

TEST(StartupDataFolder, ADocumentsFolderBelowARegularFileFallsBackToTheGameFolder)
{
    DataFolder f;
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
        HeadlessSession run(fixture::Options(f, &trace));
        run.Wait(12000);
    }
    const std::string text = trace.str();
    const std::string box = "\"Your progress is kept in " + fs::canonical(f.resources()).string() +
                            " because the folder " + f.documents() + "/Tesmar3DSet cannot be made or used.\"";
    EXPECT_NE(text.find("\"op\": \"MessageBox\", \"args\": [" + box + "]"), std::string::npos) << text.substr(0, 600);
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
    EXPECT_EQ(fixture::ReadFile(f.dataDir()), "not a folder");
}

TEST(StartupDataFolder, AReadOnlyDocumentsFolderFallsBackToTheGameFolder)
{
    DataFolder f;
    fs::create_directories(f.documents());
    fs::permissions(f.documents(), fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(f.documents().c_str(), W_OK) == 0) {
        fs::permissions(f.documents(), fs::perms::owner_all);
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    auto run = f.Start(f.documents());
    ExpectGameFolderUsed(f, *run, "read-only documents");
    fs::permissions(f.documents(), fs::perms::owner_all);
    EXPECT_FALSE(fixture::Exists(f.dataDir()));
}

TEST(StartupDataFolder, ARelativeDocumentsPathIsTakenFromTheCurrentFolder)
{
    DataFolder f;
    const fs::path before = fs::current_path();
    fs::current_path(f.dir.path());
    auto run = f.Start("docs2");
    fs::current_path(before);
    EXPECT_EQ(fixture::ReadFile(f.dir / "docs2/Tesmar3DSet/grect.dat"), "R");
    EXPECT_FALSE(fixture::Exists(f.resources() + "/docs2"));
}

}  // namespace
