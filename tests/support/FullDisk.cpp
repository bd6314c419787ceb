/*
 * Ignores SIGXFSZ before lowering the limit, so no write can raise it in between; End acts once,
 * however often it is called.
 */
#include "support/FullDisk.h"

namespace fixture {

FullDisk::FullDisk(rlim_t bytes)
{
    if (getrlimit(RLIMIT_FSIZE, &m_old) != 0)
        return;
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops; with the hard one kept, End may raise it again without
    // privileges.
    rlimit small = m_old;
    small.rlim_cur = bytes;
    m_holds = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

void FullDisk::End()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_holds)
        setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}

}  // namespace fixture
