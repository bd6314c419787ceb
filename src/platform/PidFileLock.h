#pragma once
// The folder lock where the file system refuses flock (some network and FUSE
// file systems): a file holding the process id of the game that runs, made
// whole under a name of its own and linked into place, which fails when the
// file is already there. A file whose process is gone (a crash, a kill) is
// taken over. Weaker than flock: a process id reused by an unrelated program
// reads as a game still running, and two starts that take over one stale file
// at the same moment can both go on.

#include <string>

// The lock file beside tesmar.lock.
inline constexpr const char* kPidLockName = "tesmar.lock.pid";

enum class PidLockResult { Taken, Busy, Failed };

// Takes `path` for this process. Busy when a live process holds it (this one
// included); Failed with the reason when it cannot be made.
PidLockResult TakePidLock(const std::string& path, std::string* error = nullptr);
// Gives it back (only a file that still names this process is removed).
void ReleasePidLock(const std::string& path);
