// The window's quit signals: the first asks for the closing order, a second
// ends the process at once, unless the closing save is being written, which
// it lets finish first; a third ends it even then.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <unistd.h>

#include "main/QuitSignals.h"

namespace {

void Say(const char* text)
{
    [[maybe_unused]] const ssize_t n = ::write(2, text, std::strlen(text));
}

TEST(QuitSignalsDeathTest, SignalsAroundTheClosingSave)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first only asks: the process goes on to its closing.
    EXPECT_EXIT(
        {
            InstallQuitSignals();
            std::raise(SIGHUP);
            Say(QuitSignalNumber() == SIGHUP ? "asked to close\n" : "not heard\n");
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "asked to close");
    // A second before the save ends the process where it stands.
    EXPECT_EXIT(
        {
            InstallQuitSignals();
            std::raise(SIGTERM);
            std::raise(SIGTERM);
            _exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
    // A second during the save waits for the save, then ends the process.
    EXPECT_EXIT(
        {
            InstallQuitSignals();
            std::raise(SIGTERM);
            BeginClosingSave();
            std::raise(SIGINT);
            Say("the save went on\n");
            EndClosingSave();
            _exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "the save went on");
    // A third during the save does not wait.
    EXPECT_EXIT(
        {
            InstallQuitSignals();
            std::raise(SIGTERM);
            BeginClosingSave();
            std::raise(SIGTERM);
            std::raise(SIGTERM);
            _exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
