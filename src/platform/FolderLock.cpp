#include "platform/FolderLock.h"

#include "platform/PidFileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

FolderLock::~FolderLock()
{
    Release();
}

void FolderLock::Release()
{
    if (m_fd >= 0)
        ::close(m_fd);  // the lock goes with the descriptor
    m_fd = -1;
    if (!m_pidFile.empty())
        ReleasePidLock(m_pidFile);
    m_pidFile.clear();
}

FolderLock::FolderLock(FolderLock&& other) noexcept : m_fd(other.m_fd), m_pidFile(std::move(other.m_pidFile))
{
    other.m_fd = -1;
    other.m_pidFile.clear();
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_fd = other.m_fd;
        m_pidFile = std::move(other.m_pidFile);
        other.m_fd = -1;
        other.m_pidFile.clear();
    }
    return *this;
}

FolderLock::Result FolderLock::Take(const std::string& nativeFolder, std::string* error, Method method)
{
    std::error_code ec;
    std::filesystem::create_directories(nativeFolder, ec);
    if (method == Method::PidFile)
        return TakePidFile(nativeFolder, error);
    const std::string path = nativeFolder + "/" + kFolderLockName;
    // Never through a link; O_NONBLOCK so that a FIFO planted at the name
    // cannot hold the start.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error)
            *error = path + ": " + std::strerror(errno);
        return Result::Failed;
    }
    // flock, not fcntl locks: held by this open file, not lost when another
    // descriptor of the same file is closed, and gone when the process ends
    // however it ends.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return Result::Busy;
        // A file system without flock (some network and FUSE ones) still
        // gets one game per folder, by the weaker pid file.
        if (err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS || err == EINVAL)
            return TakePidFile(nativeFolder, error);
        if (error)
            *error = path + ": " + std::strerror(err);
        return Result::Failed;
    }
    Release();
    m_fd = fd;
    return Result::Taken;
}

FolderLock::Result FolderLock::TakePidFile(const std::string& nativeFolder, std::string* error)
{
    const std::string path = nativeFolder + "/" + kPidLockName;
    switch (TakePidLock(path, error)) {
    case PidLockResult::Taken:
        Release();
        m_pidFile = path;
        return Result::Taken;
    case PidLockResult::Busy:
        return Result::Busy;
    case PidLockResult::Failed:
        break;
    }
    return Result::Failed;
}
