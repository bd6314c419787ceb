#pragma once
// A full disk for the length of a scope: a file-size limit stops every file
// of this process at `bytes` (root as well), and the write that would pass it
// fails with EFBIG instead of raising SIGXFSZ. The old limit and signal
// handling come back when it ends.

#include <csignal>
#include <sys/resource.h>

namespace fixture {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk() { End(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    // False when the limit could not be set; the test cannot go on then.
    bool Holds() const { return m_holds; }
    // The disk has room again from here on.
    void End();

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_holds = false;
    bool m_ended = false;
};

}  // namespace fixture
