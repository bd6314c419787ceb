// The window's ways to end that the player does not choose: its terminal
// closed (SIGHUP), its X server gone, a closing save the disk refuses. Each
// runs the closing order with its save and ends the process by itself; a save
// that fails is said on standard error and once more at the next start.
// The game runs under its own Xvfb, driven by a replayed script.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ClosingNotes.h"
#include "support/Fixture.h"
#include "support/Xvfb.h"

namespace {

namespace fs = std::filesystem;

// Only guards against a game that never gets there; no speed is measured.
constexpr auto kPatience = std::chrono::seconds(60);

using fixture::Spawn;

struct Ended {
    bool ended = false;
    int status = -1;  // exit status, -1 when killed by a signal
    int signal = 0;
};

class WindowQuit : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::exists("/usr/bin/Xvfb"))
            GTEST_SKIP() << "Xvfb is not installed (make test installs xvfb)";
        folder.Write("test.ini", "[c3]\nname=Pea pod\nfriend=1\ncreatestar=50\ncreatetime=1\nnormal=1_50\n"
                                 "[c201]\nfriend=-1\nantibeat=100\ntimeunit=0\nnormal=1_50\n"
                                 "[pass1]\ng1=201_5000_3_10\nenco=0\n"
                                 "[setting]\ngetanimal=_3\npassnum=1\nscrproc=0\nmoney=500\n");
        const std::string res = folder.resources() + "/gameresource/";
        for (const char* name : {"ui_50000_50020", "ui_50000_50021", "p_50000_50001", "p_50000_50002", "p_50000_50003",
                                 "p_50000_50004", "p_50000_50005", "c_3_0", "c_3_1", "c_201_1"})
            fixture::WritePicture(res + "gameimgs/" + name + ".png", 4, 4, 0x808080FF);
        for (int key = 50006; key <= 50012; ++key)
            fixture::WritePicture(res + "gameimgs/d_50000_" + std::to_string(key) + ".png", 4, 4, 0xFFFFFFFF);
        fixture::WritePicture(res + "proc/bk1.jpg", 64, 36, 0x40A040FF);
        // Past the opening, a card up, the pass started and a unit placed (so there is
        // something to save), then the state line on standard output.
        fixture::WriteFile(folder.dir / "play.txt",
                           "wait 200\npress 5 3\nrelease 5 3\nwait 600\npress 1.5 4.1\nrelease 1.5 4.1\n"
                           "wait 600\npress 3.0 0.25\nrelease 3.0 0.25\nwait 200\npress 1.1 5.7\n"
                           "release 1.1 5.7\nwait 100\nmove 0.5 2.5\npress 0.5 2.5\nrelease 0.5 2.5\nwait 100\n"
                           "state\n");
        log = folder.dir / "log.txt";
        trace = folder.dir / "trace.jsonl";
        StartServer();
    }
    void TearDown() override
    {
        if (game > 0) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
        StopServer(SIGTERM);
    }
    void StartServer()
    {
        display = server.Start("/usr/bin/Xvfb", 1280, 720, log);
        ASSERT_FALSE(display.empty()) << "Xvfb did not start; its log:\n" << fixture::ReadFile(log);
    }
    void StopServer(int sig) { server.Stop(sig); }
    // With `play`, the script plays in the window; without, the game just opens.
    void StartGame(bool play = true)
    {
        fs::remove(trace);
        std::vector<std::string> argv{std::string(TESMAR_BINARY_DIR) + "/tesmar",
                                      "--resources",
                                      folder.resources(),
                                      "--documents",
                                      folder.documents(),
                                      "--trace",
                                      trace};
        if (play) {
            argv.push_back("--replay");
            argv.push_back(folder.dir / "play.txt");
        }
        game = Spawn(argv,
                     {{"DISPLAY", display},
                      {"XDG_CONFIG_HOME", folder.dir / "config"},
                      {"SDL_AUDIODRIVER", "dummy"},
                      {"LANGUAGE", ""},
                      {"LC_ALL", "C.UTF-8"},
                      {"ASAN_OPTIONS", "detect_leaks=0"}},
                     log);
    }
    // The script has played: the state line says a unit is on the field.
    bool Playing()
    {
        return Until([&] { return fixture::ReadFile(log).find("\"m_objects\": [{\"code\": 3,") != std::string::npos; });
    }
    // The window runs its loop: the start-up, with its boxes, is over.
    bool Open()
    {
        return Until([&] { return fixture::ReadFile(trace).find("\"op\": \"ViewMapping\"") != std::string::npos; });
    }
    template <typename Pred>
    bool Until(Pred done)
    {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < until) {
            if (done())
                return true;
            if (waitpid(game, nullptr, WNOHANG) == game) {
                game = 0;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    Ended WaitForEnd()
    {
        Ended e;
        const auto until = std::chrono::steady_clock::now() + kPatience;
        int status = 0;
        while (game > 0 && std::chrono::steady_clock::now() < until) {
            if (waitpid(game, &status, WNOHANG) == game) {
                game = 0;
                e.ended = true;
                if (WIFEXITED(status))
                    e.status = WEXITSTATUS(status);
                if (WIFSIGNALED(status))
                    e.signal = WTERMSIG(status);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return e;
    }
    std::string Saved(const std::string& name) const { return fixture::ReadFile(folder.dataDir() + "/" + name); }

    fixture::GameFolder folder;
    std::string display, log, trace;
    fixture::XvfbServer server;
    pid_t game = 0;
};

TEST_F(WindowQuit, AClosedTerminalSavesAndEnds)
{
    StartGame();
    ASSERT_TRUE(Playing()) << "the pass was never set up; log:\n" << fixture::ReadFile(log);
    ASSERT_FALSE(fixture::Exists(folder.dataDir() + "/grect.dat"));  // nothing saved yet
    const std::string before = Saved("test.ini");
    kill(game, SIGHUP);
    const Ended e = WaitForEnd();
    ASSERT_TRUE(e.ended) << "still running long after SIGHUP";
    EXPECT_EQ(e.status, 0) << fixture::ReadFile(log);
    // The closing order ran: the objects of the pass are saved, the main tick stopped.
    EXPECT_EQ(Saved("grect.dat").size(), 164u);  // the placed unit
    EXPECT_NE(Saved("test.ini"), before);
    EXPECT_NE(fixture::ReadFile(trace).find("\"op\": \"KillTimer\", \"args\": [7]"), std::string::npos);
}

TEST_F(WindowQuit, ALostDisplaySavesAndEnds)
{
    StartGame();
    ASSERT_TRUE(Playing()) << "the pass was never set up; log:\n" << fixture::ReadFile(log);
    ASSERT_FALSE(fixture::Exists(folder.dataDir() + "/grect.dat"));
    const std::string before = Saved("test.ini");
    StopServer(SIGKILL);
    const Ended e = WaitForEnd();
    ASSERT_TRUE(e.ended) << "still running long after its display went away";
    EXPECT_EQ(e.status, 1) << fixture::ReadFile(log);
    EXPECT_NE(fixture::ReadFile(log).find("the connection to the display was lost"), std::string::npos)
        << fixture::ReadFile(log);
    EXPECT_EQ(Saved("grect.dat").size(), 164u);  // the placed unit
    EXPECT_NE(Saved("test.ini"), before);
}

TEST_F(WindowQuit, AClosingSaveThatFailsIsToldAtOnceAndAtTheNextStartOnly)
{
    StartGame();
    ASSERT_TRUE(Playing()) << "the pass was never set up; log:\n" << fixture::ReadFile(log);
    const std::string before = Saved("test.ini");
    // A folder where grect.dat goes: the save cannot put its new copy in place.
    fs::create_directories(folder.dataDir() + "/grect.dat/inside");
    kill(game, SIGTERM);
    const Ended e = WaitForEnd();
    ASSERT_TRUE(e.ended) << "the failed save held the closing up";
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(Saved("test.ini"), before);
    const std::string said = fixture::ReadFile(log);
    EXPECT_NE(said.find("could not be saved to " + folder.dataDir() + "/grect.dat when it closed: Is a directory"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("keep playing"), std::string::npos) << said;
    ASSERT_TRUE(fixture::Exists(folder.dataDir() + "/" + kClosingNotesFile));
    fs::remove_all(folder.dataDir() + "/grect.dat");

    // The next start shows it as a box (standard error too) and forgets it; the one after says nothing.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the next start" : "the start after");
        fs::remove(log);
        StartGame(false);
        ASSERT_TRUE(Open()) << fixture::ReadFile(log);
        EXPECT_EQ(fixture::ReadFile(log).find("[message] The game could not be saved") != std::string::npos, start == 0)
            << fixture::ReadFile(log);
        EXPECT_FALSE(fixture::Exists(folder.dataDir() + "/" + kClosingNotesFile));
        kill(game, SIGTERM);
        ASSERT_TRUE(WaitForEnd().ended);
    }
}

}  // namespace
