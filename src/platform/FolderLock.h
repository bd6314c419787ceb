#pragma once
// One game per data folder. Two games saving into one folder would replace
// and remove each other's files, and each start's recovery would throw away
// the other's save in progress; so a game holds a lock on its data folder for
// as long as it runs, and a second one is told and stops.

#include <string>

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum class Result { Taken, Busy, Failed };
    // How: flock on tesmar.lock, or a pid file (PidFileLock.h) where the file
    // system refuses flock. Tests ask for the pid file directly.
    enum class Method { Flock, PidFile };
    // Takes the lock of `nativeFolder` (made when missing) without waiting.
    // Busy: another process holds it. Failed: the lock file cannot be made
    // (a read-only folder): the caller goes on without, as before.
    Result Take(const std::string& nativeFolder, std::string* error = nullptr, Method method = Method::Flock);
    bool Held() const { return m_fd >= 0 || !m_pidFile.empty(); }

private:
    void Release();
    Result TakePidFile(const std::string& nativeFolder, std::string* error);
    int m_fd = -1;
    std::string m_pidFile;  // the pid file held, when flock was refused
};

// The lock file in a data folder.
inline constexpr const char* kFolderLockName = "tesmar.lock";
