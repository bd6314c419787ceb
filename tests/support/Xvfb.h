#pragma once
// The real window's tests run the game as a child process on an Xvfb X
// server of their own.

#include <sys/types.h>

#include <csignal>

#include <string>
#include <utility>
#include <vector>

namespace fixture {

using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts a program with extra environment, its output appended to `log`;
// every other descriptor but `keepFd` is closed in it.
pid_t Spawn(const std::vector<std::string>& argv, const Environment& env, const std::string& log, int keepFd = -1);

// An X server of one test's own, ended with it.
class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer() { Stop(SIGTERM); }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Starts the server at `xvfb` with one screen of width x height, its
    // output into `log`; the display (":N") once it is ready, empty when it
    // did not start.
    std::string Start(const std::string& xvfb, int width, int height, const std::string& log);
    // Ends it with `signal` and waits for it; nothing when it is not running.
    void Stop(int signal);

private:
    pid_t m_pid = 0;
};

}  // namespace fixture
