// Files replaced as one set: a crash at any step of a commit, a full disk or
// a torn record leaves the whole old set or the whole new one, never a mix,
// and the next start leaves none of our temporary files behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/FileSet.h"
#include "platform/Files.h"
#include "support/Fixture.h"
#include "support/FullDisk.h"

namespace {

using Contents = std::map<std::string, std::string>;

const Contents kOld = {{"test.ini", "[setting]\npassnum=1\n"}, {"grect.dat", "old rects"}, {"gaction.dat", "old"}};
const Contents kNew = {{"test.ini", "[setting]\npassnum=2\nmoney=9\n"}, {"grect.dat", std::string(5000, 'N')},
                       {"gaction.dat", ""}};
const std::vector<std::string> kNames = {"test.ini", "grect.dat", "gaction.dat"};

struct SetFolder {
    fixture::TempDir dir;
    FileSystem files{dir.path()};
    SetFolder()
    {
        for (const auto& [name, bytes] : kOld)
            fixture::WriteFile(dir / name, bytes);
        fixture::WriteFile(dir / "keep.txt", "not ours");
    }
    FileSet NewSet() const
    {
        FileSet set(files, ".\\");
        for (const auto& [name, bytes] : kNew)
            set.Put(name, bytes);
        return set;
    }
    Contents Files() const
    {
        Contents c;
        for (const std::string& name : kNames)
            if (fixture::Exists(dir / name))
                c[name] = fixture::ReadFile(dir / name);
        return c;
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

const std::vector<std::string> kClean = {"gaction.dat", "grect.dat", "keep.txt", "test.ini"};

TEST(PlatformFileSet, ACommitStoppedAtAnyStepIsWholeOldOrWholeNewAfterTheNextStart)
{
    const size_t steps = SetFolder().NewSet().CommitSteps();
    ASSERT_EQ(steps, 9u);
    // Steps: finish an earlier set, stage three files, write the record (the
    // moment the new set exists), rename three files, remove the record.
    for (size_t n = 0; n <= steps; ++n) {
        SetFolder f;
        FileSet set = f.NewSet();
        ASSERT_TRUE(set.CommitUntil(n)) << n;
        const FileSetRecovery r = RecoverFileSet(f.files, ".\\", kNames);
        const bool committed = n >= 5;
        EXPECT_EQ(f.Files(), committed ? kNew : kOld) << "stopped after " << n << " steps";
        EXPECT_EQ(f.Entries(), kClean) << n;
        const auto want = n <= 1 ? FileSetRecovery::Outcome::Nothing
                        : n <= 4 ? FileSetRecovery::Outcome::Dropped
                        : n < steps ? FileSetRecovery::Outcome::Completed
                                    : FileSetRecovery::Outcome::Nothing;
        EXPECT_EQ(r.outcome, want) << n;
        // A second start finds nothing more to do.
        EXPECT_EQ(RecoverFileSet(f.files, ".\\", kNames).outcome, FileSetRecovery::Outcome::Nothing) << n;
        EXPECT_EQ(f.Files(), committed ? kNew : kOld) << n;
    }
}

TEST(PlatformFileSet, ASaveAfterAnUnfinishedOneFinishesItFirst)
{
    // The renames of a committed set stopped half-way; the next save in the
    // same run must not throw that set away, nor mix it with its own.
    SetFolder f;
    FileSet first = f.NewSet();
    ASSERT_TRUE(first.CommitUntil(6));  // the record and one rename
    FileSet second(f.files, ".\\");
    second.Put("grect.dat", "third rects");
    std::string file, error;
    ASSERT_TRUE(second.Commit(&file, &error)) << file << ": " << error;
    Contents want = kNew;
    want["grect.dat"] = "third rects";
    EXPECT_EQ(f.Files(), want);
    EXPECT_EQ(f.Entries(), kClean);
}

TEST(PlatformFileSet, OnlyOurOwnTemporaryFilesAreRemovedAtTheStart)
{
    SetFolder f;
    const std::vector<std::string> ours = {"test.ini.tmp-Ab12Cd", "GRECT.DAT.tmp-zzzzzz", "gaction.dat.tesmar-new",
                                           "tesmar-save.commit.tmp-123456"};
    const std::vector<std::string> others = {"other.tmp-abcdef", "test.ini.tmp-toolong1", "test.ini.tmp-",
                                             "test.ini.bak", "grect.dat.tesmar-new2", "notes.tesmar-new"};
    for (const auto& name : ours)
        fixture::WriteFile(f.dir / name, "x");
    for (const auto& name : others)
        fixture::WriteFile(f.dir / name, "x");
    const FileSetRecovery r = RecoverFileSet(f.files, ".\\", kNames);
    EXPECT_EQ(r.removedFiles, ours.size());
    std::vector<std::string> want = kClean;
    want.insert(want.end(), others.begin(), others.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(f.Entries(), want);
    EXPECT_EQ(f.Files(), kOld);
}

TEST(PlatformFileSet, ARecordThatIsNotWholeOrNotOursCommitsNothing)
{
    const struct {
        const char* name;
        std::string record;
    } cases[] = {
        {"empty", ""},
        {"cut short", "tesmar save set 1\n5000 "},
        {"wrong checksum", "tesmar save set 1\n1 0000000000000000 grect.dat\nend 0000000000000000\n"},
        {"foreign", "hello\n"},
    };
    for (const auto& c : cases) {
        SetFolder f;
        FileSet set = f.NewSet();
        ASSERT_TRUE(set.CommitUntil(4));  // all staged, no record
        fixture::WriteFile(f.dir / kFileSetRecord, c.record);
        EXPECT_EQ(RecoverFileSet(f.files, ".\\", kNames).outcome, FileSetRecovery::Outcome::Dropped) << c.name;
        EXPECT_EQ(f.Files(), kOld) << c.name;
        EXPECT_EQ(f.Entries(), kClean) << c.name;
    }
}

TEST(PlatformFileSet, AFileChangedBehindTheRecordIsLeftAsItIsAndSaid)
{
    SetFolder f;
    FileSet set = f.NewSet();
    ASSERT_TRUE(set.CommitUntil(8));  // renamed, record still there
    fixture::WriteFile(f.dir / "test.ini", "[setting]\nedited=1\n");
    const FileSetRecovery r = RecoverFileSet(f.files, ".\\", kNames);
    EXPECT_EQ(r.outcome, FileSetRecovery::Outcome::Damaged);
    EXPECT_NE(r.detail.find("test.ini"), std::string::npos) << r.detail;
    EXPECT_EQ(fixture::ReadFile(f.dir / "test.ini"), "[setting]\nedited=1\n");
    EXPECT_EQ(f.Entries(), kClean);
}

TEST(PlatformFileSet, AFullDiskAtAnyFileLeavesTheOldSetAndNoTemporaryFile)
{
    // A file-size limit stands in for a full disk (it stops root as well).
    // The file named is the one that could not be written: the big file's new
    // copy (the old grect.dat is whole), or the record.
    const struct {
        const char* name;
        size_t limit;
        const char* failed;
    } cases[] = {
        {"the big file", 4096, "grect.dat.tesmar-new-"},
        {"the record", 10, "tesmar-save.commit"},
    };
    for (const auto& c : cases) {
        SetFolder f;
        FileSet set(f.files, ".\\");
        // Small files pass a limit of 4096 bytes, the big one does not; the
        // record is larger than 10 bytes, the two small files are not.
        const bool big = c.limit > 100;
        set.Put("test.ini", big ? "[setting]\npassnum=3\n" : "x");
        set.Put("grect.dat", big ? std::string(8000, 'G') : std::string("y"));
        fixture::FullDisk full(c.limit);
        ASSERT_TRUE(full.Holds());
        std::string file, error;
        const bool ok = set.Commit(&file, &error);
        full.End();
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(file.rfind(std::string(".\\") + c.failed, 0), 0u) << c.name << ": " << file;
        EXPECT_EQ(file.size(), std::string(c.failed).size() + 2 + (c.limit > 100 ? 6 : 0)) << file;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(f.Files(), kOld) << c.name;
        EXPECT_EQ(f.Entries(), kClean) << c.name;
    }
}

// A folder where a file of the set should be stands in for a rename the file
// system refuses.
TEST(PlatformFileSet, ARenameRefusedBeforeAnyFileIsReplacedTakesTheSaveBackWhole)
{
    SetFolder f;
    std::filesystem::remove(f.dir / "gaction.dat");  // the first of the set to be renamed
    std::filesystem::create_directories(f.dir / "gaction.dat/inside");
    FileSet set = f.NewSet();
    std::string file, error;
    EXPECT_FALSE(set.Commit(&file, &error));
    EXPECT_EQ(file, ".\\gaction.dat");
    EXPECT_FALSE(error.empty());
    // Nothing replaced, nothing left: no record for the next start to report again.
    EXPECT_EQ(fixture::ReadFile(f.dir / "grect.dat"), kOld.at("grect.dat"));
    EXPECT_EQ(fixture::ReadFile(f.dir / "test.ini"), kOld.at("test.ini"));
    EXPECT_EQ(f.Entries(), kClean);
    EXPECT_EQ(RecoverFileSet(f.files, ".\\", kNames).outcome, FileSetRecovery::Outcome::Nothing);
}

TEST(PlatformFileSet, ARenameRefusedAfterOneIsFinishedByALaterStart)
{
    SetFolder f;
    std::filesystem::remove(f.dir / "test.ini");  // the last of the set to be renamed
    std::filesystem::create_directories(f.dir / "test.ini/inside");
    FileSet set = f.NewSet();
    std::string file, error;
    EXPECT_FALSE(set.Commit(&file, &error));
    EXPECT_EQ(file, ".\\test.ini");
    EXPECT_EQ(fixture::ReadFile(f.dir / "gaction.dat"), kNew.at("gaction.dat"));  // renamed already

    // While the rename is still refused the record and the staged copy stay, whatever the start removes.
    FileSetRecovery r = RecoverFileSet(f.files, ".\\", kNames);
    EXPECT_EQ(r.outcome, FileSetRecovery::Outcome::Unfinished);
    EXPECT_NE(r.detail.find("test.ini"), std::string::npos) << r.detail;
    EXPECT_TRUE(fixture::Exists(f.dir / kFileSetRecord));
    size_t staged = 0;
    for (const std::string& name : f.Entries())
        staged += name.rfind("test.ini.tesmar-new-", 0) == 0;
    EXPECT_EQ(staged, 1u);

    std::filesystem::remove_all(f.dir / "test.ini");
    r = RecoverFileSet(f.files, ".\\", kNames);
    EXPECT_EQ(r.outcome, FileSetRecovery::Outcome::Completed);
    EXPECT_EQ(f.Files(), kNew);
    EXPECT_EQ(f.Entries(), kClean);
}

TEST(PlatformFileSet, TheChecksumIsFnv1a)
{
    EXPECT_EQ(FileSetChecksum(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(FileSetChecksum("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_NE(FileSetChecksum("ab"), FileSetChecksum("ba"));
}

}  // namespace
