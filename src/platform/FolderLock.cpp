#include "platform/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);  // the lock goes with the descriptor
}

FolderLock::FolderLock(FolderLock&& other) noexcept : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

FolderLock::Result FolderLock::Take(const std::string& nativeFolder, std::string* error)
{
    std::error_code ec;
    std::filesystem::create_directories(nativeFolder, ec);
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
        if (error)
            *error = path + ": " + std::strerror(err);
        return Result::Failed;
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    return Result::Taken;
}
