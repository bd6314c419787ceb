#include "main/QuitSignals.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "read and written from a signal handler");

void OnQuitSignal(int sig)
{
    int none = 0;
    if (!g_signal.compare_exchange_strong(none, sig)) {
        // The second: the closing did not end in time, or the player insists.
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    }
}

}  // namespace

void KeepSdlOffSignals()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

void InstallQuitSignals()
{
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
}

bool QuitSignalled()
{
    return g_signal.load() != 0;
}

int QuitSignalNumber()
{
    return g_signal.load();
}
