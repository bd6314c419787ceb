/*
 * Keeps a lock as a file containing a process id. Taking it writes the id to a temporary file
 * beside the target and hard-links that to the lock's name, so one step both creates the lock and
 * detects an existing one. When the name is taken, the id inside is read and probed, and the lock
 * is then reported busy or removed and tried once more.
 */
#include "platform/PidFileLock.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/RegularFiles.h"

namespace {

// The process id a lock file names, or 0 when it names none.
pid_t NamedProcess(const std::string& path)
{
    std::string text;
    if (!ReadRegularFile(path, text, 64))
        return 0;
    char* end = nullptr;
    const long pid = std::strtol(text.c_str(), &end, 10);
    // The digits must run to a newline or the end: "123\n" gives 123, "12x" gives 0. Zero and
    // negative ids are refused because kill would take them as process groups.
    if (end == text.c_str() || pid <= 0 || (*end != '\n' && *end != '\0'))
        return 0;
    return static_cast<pid_t>(pid);
}

bool Alive(pid_t pid)
{
    // Signal 0 delivers nothing and only checks; EPERM means the process exists but may not be
    // signalled.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

std::string ErrorText(const std::string& path)
{
    return path + ": " + std::strerror(errno);
}

}  // namespace

PidLockResult TakePidLock(const std::string& path, std::string* error)
{
    // Whole before it has the lock's name: a second start never reads it half written.
    std::string tmp = path + ".tmp-XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = ErrorText(tmp);
        return PidLockResult::Failed;
    }
    const std::string line = std::to_string(::getpid()) + "\n";
    const bool written = ::write(fd, line.data(), line.size()) == ssize_t(line.size());
    ::close(fd);
    if (!written) {
        if (error)
            *error = ErrorText(tmp);
        ::unlink(tmp.c_str());
        return PidLockResult::Failed;
    }
    PidLockResult result = PidLockResult::Failed;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (::link(tmp.c_str(), path.c_str()) == 0) {
            result = PidLockResult::Taken;
            break;
        }
        if (errno != EEXIST) {
            if (error)
                *error = ErrorText(path);
            break;
        }
        const pid_t holder = NamedProcess(path);
        if (holder > 0 && Alive(holder)) {
            result = PidLockResult::Busy;
            break;
        }
        ::unlink(path.c_str());  // left by a game that is gone: taken over once
    }
    ::unlink(tmp.c_str());
    return result;
}

void ReleasePidLock(const std::string& path)
{
    // A file another process has since taken over names a different id and is left alone.
    if (NamedProcess(path) == ::getpid())
        ::unlink(path.c_str());
}
