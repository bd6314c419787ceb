/*
 * Starts child processes with their output sent to a log, and runs an X server as one such child.
 * Start hands the server the write end of a pipe, reads the display number back up to the newline,
 * and keeps the pid that Stop later signals and reaps.
 */
#include "support/Xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace fixture {

pid_t Spawn(const std::vector<std::string>& argv, const Environment& env, const std::string& log, int keepFd)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    for (const auto& [k, v] : env)
        setenv(k.c_str(), v.c_str(), 1);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out >= 0) {
        dup2(out, 1);
        dup2(out, 2);
    }
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd && fd != out)
            close(fd);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    // Reached when execv fails; _exit skips the exit handlers and buffered output that fork copied
    // from the test runner.
    _exit(127);
}

std::string XvfbServer::Start(const std::string& xvfb, int width, int height, const std::string& log)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    // -displayfd: the server picks a free display and writes its number
    // once it takes connections.
    m_pid = Spawn({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                   std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
                  {}, log, fds[1]);
    // The parent's copy of the write end has to go first: with it open, a server that dies early
    // would give no end of file, and the loop below would sit out its 30-second poll.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 30000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    return number.empty() ? std::string() : ":" + number;
}

void XvfbServer::Stop(int signal)
{
    if (m_pid > 0) {
        kill(m_pid, signal);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }
}

}  // namespace fixture
