// Files that are not files (a FIFO, a device, a link to /dev/zero), folders
// linked into themselves, links planted where the game writes, and a second
// game on the same data folder: none of them blocks, exhausts memory or gets
// written through.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <filesystem>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/ResetProgress.h"
#include "main/DataFolderLock.h"
#include "platform/FileSet.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/IniFile.h"
#include "platform/MediaHeaders.h"
#include "platform/RegularFiles.h"
#include "platform/Trace.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/Settings.h"
#include "support/Fixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

enum class Plant { Fifo, DevZeroLink };

void PlantAt(const std::string& path, Plant what)
{
    fs::create_directories(fs::path(path).parent_path());
    if (what == Plant::Fifo)
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
    else
        fs::create_symlink("/dev/zero", path);
}

TEST(HostileFiles, NoReaderWaitsOnAFifoOrReadsADevice)
{
    for (Plant what : {Plant::Fifo, Plant::DevZeroLink}) {
        SCOPED_TRACE(what == Plant::Fifo ? "FIFO" : "link to /dev/zero");
        fixture::TempDir dir;
        const FileSystem files(dir.path());
        PlantAt(dir / "grect.dat", what);
        PlantAt(dir / "test.ini", what);
        PlantAt(dir / "gameresource/gameimgs/a_1_1.png", what);
        PlantAt(dir / "settings.ini", what);
        std::string bytes = "untouched";
        EXPECT_FALSE(files.ReadWhole("grect.dat", bytes));
        EXPECT_EQ(bytes, "untouched");
        EXPECT_FALSE(files.ReadInChunks("grect.dat", 4096, [](std::string_view) { return true; }));
        EXPECT_EQ(files.FileSize("grect.dat"), -1);
        const IniService ini(files);
        EXPECT_FALSE(ini.Load(".\\test.ini").loaded);
        EXPECT_EQ(ini.GetString(".\\test.ini", "setting", "passnum", "none"), "none");
        EXPECT_EQ(media::PictureFileProblem(dir / "gameresource/gameimgs/a_1_1.png"), "not a regular file");
        EXPECT_EQ(DecodePictureFile(dir / "gameresource/gameimgs/a_1_1.png"), nullptr);
        const Settings settings = LoadSettings(dir / "settings.ini");
        EXPECT_EQ(settings.Text(), Settings{}.Text());
    }
}

// A whole start and close of the game over a data folder of such files.
TEST(HostileFiles, TheGameStartsAndClosesOverThem)
{
    for (Plant what : {Plant::Fifo, Plant::DevZeroLink}) {
        SCOPED_TRACE(what == Plant::Fifo ? "FIFO" : "link to /dev/zero");
        fixture::GameFolder game;
        game.Write("test.ini", "[setting]\npassnum=1\n");
        PlantAt(game.dataDir() + "/grect.dat", what);
        PlantAt(game.dataDir() + "/" + kFileSetRecord, what);
        PlantAt(game.resources() + "/gameresource/proc/bk1.jpg", what);
        fixture::Run run(game);
        run.session->Wait(200);
        run.session->Close();
        EXPECT_TRUE(run.session->Closed());
    }
}

TEST(HostileFiles, ListedBigFilesAreCappedByWhatIsRead)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "big.txt", std::string(4096, 'x'));
    std::string bytes;
    EXPECT_FALSE(ReadRegularFile(dir / "big.txt", bytes, 4095));
    EXPECT_TRUE(ReadRegularFile(dir / "big.txt", bytes, 4096));
    EXPECT_EQ(bytes.size(), 4096u);
}

TEST(HostileFiles, AFolderLinkedIntoItselfIsWalkedOnce)
{
    fixture::TempDir dir;
    fixture::WritePicture(dir / "gameimgs/a_1_1.png");
    fixture::WritePicture(dir / "gameimgs/sub/a_1_2.png");
    fs::create_directory_symlink(".", dir / "gameimgs/a");
    fs::create_directory_symlink(".", dir / "gameimgs/b");
    fs::create_directory_symlink("..", dir / "gameimgs/sub/up");
    const FileSystem files(dir.path());
    std::vector<std::string> listed;
    files.ListFiles(".\\gameimgs", listed);
    EXPECT_EQ(listed, (std::vector<std::string>{".\\gameimgs\\a_1_1.png", ".\\gameimgs\\sub\\a_1_2.png"}));
}

TEST(HostileFiles, WritesReplaceAPlantedLinkAndNeverWriteThroughIt)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "victim.txt", "keep me");
    const FileSystem files(dir.path());
    // The names earlier versions staged at, and the settings' old temporary name.
    for (const char* planted : {"grect.dat.tesmar-new", "gaction.dat.tesmar-new", "test.ini.tesmar-new", "grect.dat"})
        fs::create_symlink(dir / "victim.txt", dir / planted);
    FileSet set(files, ".\\");
    set.Put("grect.dat", "new rects");
    set.Put("gaction.dat", "new actions");
    set.Put("test.ini", "[setting]\n");
    std::string failed, why;
    ASSERT_TRUE(set.Commit(&failed, &why)) << failed << ": " << why;
    EXPECT_EQ(fixture::ReadFile(dir / "victim.txt"), "keep me");
    EXPECT_FALSE(fs::is_symlink(dir / "grect.dat"));
    EXPECT_EQ(fixture::ReadFile(dir / "grect.dat"), "new rects");

    fs::create_symlink(dir / "victim.txt", dir / "settings.ini.tmp");
    fs::create_symlink(dir / "victim.txt", dir / "settings.ini");
    std::string error;
    ASSERT_TRUE(SaveSettings(dir / "settings.ini", Settings{}, error)) << error;
    EXPECT_EQ(fixture::ReadFile(dir / "victim.txt"), "keep me");
    EXPECT_FALSE(fs::is_symlink(dir / "settings.ini"));
}

// The record names each staged copy, so a start finds a save whose copies
// have names it could not guess, and removes no file of another name.
TEST(HostileFiles, TheRecordNamesTheStagedCopiesItFinishes)
{
    fixture::TempDir dir;
    const FileSystem files(dir.path());
    fixture::WriteFile(dir / "grect.dat", "old");
    FileSet set(files, ".\\");
    set.Put("grect.dat", "new");
    ASSERT_TRUE(set.CommitUntil(3));  // staged and recorded, not renamed
    std::vector<std::string> staged;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("grect.dat.tesmar-new-", 0) == 0)
            staged.push_back(e.path().filename().string());
    ASSERT_EQ(staged.size(), 1u);
    EXPECT_NE(fixture::ReadFile(dir / kFileSetRecord).find(" " + staged[0] + " grect.dat\n"), std::string::npos);
    const FileSetRecovery r = RecoverFileSet(files, ".\\", {"grect.dat"});
    EXPECT_EQ(r.outcome, FileSetRecovery::Outcome::Completed);
    EXPECT_EQ(fixture::ReadFile(dir / "grect.dat"), "new");
    EXPECT_FALSE(fixture::Exists(dir / staged[0]));
}

// A documents path in another encoding than UTF-8 still makes a valid state
// line: each byte that is not UTF-8 is escaped, UTF-8 passes as it is.
TEST(HostileFiles, BytesThatAreNotUtf8AreEscapedInJson)
{
    struct Case {
        std::string in, out;
    };
    for (const Case& c : {Case{"/home/j\xf6rg", "\"/home/j\\u00f6rg\""},
                          Case{"\xe4\xb8\xad\xe6\x96\x87", "\"\xe4\xb8\xad\xe6\x96\x87\""},
                          Case{"cut \xe4\xb8", "\"cut \\u00e4\\u00b8\""},
                          Case{"\xc0\xaf \xed\xa0\x80", "\"\\u00c0\\u00af \\u00ed\\u00a0\\u0080\""}}) {
        std::string json;
        AppendJsonString(json, c.in);
        EXPECT_EQ(json, c.out);
    }
}

// To the game a "\\" in a path is a folder separator; --reset-progress
// must mean the same folder.
TEST(HostileFiles, ADocumentsPathWithABackslashIsOneFolderToTheGameAndTheReset)
{
    fixture::GameFolder game;
    game.Write("test.ini", "[setting]\npassnum=1\n");
    HeadlessOptions options = fixture::Options(game);
    options.documentsDir = game.dir / "x\\y";
    {
        HeadlessSession session(options);
        session.Close();
    }
    const std::string copy = game.dir / "x/y/Tesmar3DSet/test.ini";
    ASSERT_TRUE(fixture::Exists(copy));
    fixture::WriteFile(copy, "[setting]\npassnum=7\n");
    std::ostringstream out;
    EXPECT_EQ(ResetProgress(game.resources(), game.dir / "x\\y", out), 0) << out.str();
    EXPECT_EQ(fixture::ReadFile(copy), "[setting]\npassnum=1\n") << out.str();
}

TEST(OneGamePerFolder, TheSecondLockOfAFolderIsRefusedUntilTheFirstGoes)
{
    fixture::TempDir dir;
    const std::string folder = dir / "docs/Tesmar3DSet";
    FolderLock first, second;
    EXPECT_EQ(first.Take(folder), FolderLock::Result::Taken);
    EXPECT_TRUE(fixture::Exists(folder + "/" + kFolderLockName));
    EXPECT_EQ(second.Take(folder), FolderLock::Result::Busy);
    EXPECT_FALSE(second.Held());
    first = FolderLock();
    EXPECT_EQ(second.Take(folder), FolderLock::Result::Taken);
}

struct Exit {
    bool exited = false;
    int status = -1;
    int signal = 0;
    std::string err;
};

pid_t Spawn(const std::vector<std::string>& args, const std::string& errFile, int* stdoutRead = nullptr)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int pipeFds[2] = {-1, -1};
    if (stdoutRead) {
        if (::pipe(pipeFds) != 0)
            return -1;
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (stdoutRead) {
        ::close(pipeFds[1]);
        *stdoutRead = pipeFds[0];
    }
    return pid;
}

// Waits at most `seconds` (a generous bound, not a timing) and kills the child past it.
Exit Reap(pid_t pid, const std::string& errFile, int seconds)
{
    Exit e;
    int status = 0;
    for (int i = 0; i < seconds * 100; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            e.exited = true;
            break;
        }
        ::usleep(10000);
    }
    if (!e.exited) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    if (WIFEXITED(status))
        e.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        e.signal = WTERMSIG(status);
    e.err = fixture::ReadFile(errFile);
    return e;
}

std::string Tesmar()
{
    return std::string(TESMAR_BINARY_DIR) + "/tesmar";
}

TEST(OneGamePerFolder, AHeadlessRunOrAResetOnAHeldFolderRefusesWithStatus2)
{
    fixture::GameFolder game;
    game.Write("test.ini", "[setting]\npassnum=1\n");
    FolderLock held;  // this process is the game that runs
    ASSERT_EQ(held.Take(GameDataFolder(game.resources(), game.documents())), FolderLock::Result::Taken);
    // The staged picture outcomes of a game killed while writing them: this
    // pack shows no picture, so only the start that takes the lock removes it.
    const std::string staged = game.dataDir() + "/pictures.cache.part";
    fixture::WriteFile(staged, "tesmar picture outcomes 1 half written");
    const std::string err = game.dir / "err.txt";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{Tesmar(), "--headless", "--resources", game.resources(), "--documents",
                                   game.documents()},
          std::vector<std::string>{Tesmar(), "--reset-progress", "--resources", game.resources(), "--documents",
                                   game.documents()}}) {
        SCOPED_TRACE(args[1]);
        const Exit e = Reap(Spawn(args, err), err, 60);
        ASSERT_TRUE(e.exited);
        EXPECT_EQ(e.status, 2);
        EXPECT_NE(e.err.find("already running with the data folder " + game.dataDir()), std::string::npos) << e.err;
        EXPECT_FALSE(fixture::Exists(game.dataDir() + "/test.ini"));  // nothing copied, nothing reset
        EXPECT_TRUE(fixture::Exists(staged));  // perhaps the holder's own, being written
    }
    held = FolderLock();
    const Exit free = Reap(Spawn({Tesmar(), "--headless", "--resources", game.resources(), "--documents",
                                  game.documents()}, err), err, 60);
    EXPECT_EQ(free.status, 0) << free.err;
    EXPECT_TRUE(fixture::Exists(game.dataDir() + "/test.ini"));
    EXPECT_FALSE(fixture::Exists(staged));
}

// SDL turns SIGTERM into a quit event nobody reads without a window; the
// runner must stop on it all the same, with its audio up.
TEST(QuitSignals, TheRunnerStopsOnSigtermAndSigint)
{
    const std::string content = std::string(TESMAR_BINARY_DIR) + "/resources";
    if (!fixture::Exists(content + "/test.ini"))
        GTEST_SKIP() << "the content pack is not built";
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        fixture::TempDir dir;
        fixture::WriteFile(dir / "script.txt", "state\nwait 2147483647\n");
        const std::string err = dir / "err.txt";
        int out = -1;
        const pid_t pid = Spawn({Tesmar(), "--headless", "--resources", content, "--documents", dir / "docs",
                                 "--script", dir / "script.txt"},
                                err, &out);
        ASSERT_GT(pid, 0);
        // The state line comes once the game (and its audio) is up.
        char c = 0;
        while (::read(out, &c, 1) == 1 && c != '\n') {
        }
        ASSERT_EQ(c, '\n');
        ::kill(pid, sig);
        const Exit e = Reap(pid, err, 30);
        ::close(out);
        EXPECT_TRUE(e.exited) << "still running long after the signal";
        EXPECT_EQ(e.signal, sig);
    }
}

}  // namespace
