#include "main/QuitSignals.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> g_signal{0};
std::atomic<bool> g_saving{false};
std::atomic<int> g_held{0};
static_assert(std::atomic<int>::is_always_lock_free, "read and written from a signal handler");
static_assert(std::atomic<bool>::is_always_lock_free, "read from a signal handler");

// Inside the handler the signal is blocked: its default action comes as the
// handler returns. Outside, at once.
void EndWith(int sig)
{
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void OnQuitSignal(int sig)
{
    int none = 0;
    if (g_signal.compare_exchange_strong(none, sig))
        return;
    // The second: the closing did not end in time, or the player insists.
    // A save under way is let finish unless the player insists once more.
    if (g_saving.load() && g_held.exchange(sig) == 0)
        return;
    EndWith(sig);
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

void BeginClosingSave()
{
    g_saving.store(true);
}

void EndClosingSave()
{
    g_saving.store(false);
    if (const int held = g_held.load())
        EndWith(held);
}
