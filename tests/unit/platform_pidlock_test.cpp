// The folder lock by pid file, for file systems that refuse flock: one holder
// at a time, a file left by a game that is gone taken over, and the file
// removed when the game ends.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/FolderLock.h"
#include "platform/PidFileLock.h"
#include "support/Fixture.h"

namespace {

// The id of a process that has ended and been reaped.
pid_t GonePid()
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

TEST(PidFileLock, OneHolderAtATimeAndTheFileGoesWithIt)
{
    fixture::TempDir dir;
    const std::string file = dir / kPidLockName;
    {
        FolderLock first;
        ASSERT_EQ(first.Take(dir.path(), nullptr, FolderLock::Method::PidFile), FolderLock::Result::Taken);
        EXPECT_TRUE(first.Held());
        EXPECT_EQ(fixture::ReadFile(file), std::to_string(getpid()) + "\n");
        FolderLock second;
        EXPECT_EQ(second.Take(dir.path(), nullptr, FolderLock::Method::PidFile), FolderLock::Result::Busy);
        EXPECT_FALSE(second.Held());
        FolderLock moved = std::move(first);  // still held, by the new owner
        EXPECT_TRUE(moved.Held());
        EXPECT_TRUE(fixture::Exists(file));
    }
    EXPECT_FALSE(fixture::Exists(file));
    FolderLock again;
    EXPECT_EQ(again.Take(dir.path(), nullptr, FolderLock::Method::PidFile), FolderLock::Result::Taken);
}

TEST(PidFileLock, AFileOfAGameThatIsGoneIsTakenOverAndOneOfALiveProcessIsNot)
{
    const struct {
        const char* name;
        std::string held;
        PidLockResult result;
    } cases[] = {
        {"a process that has ended", std::to_string(GonePid()) + "\n", PidLockResult::Taken},
        {"no process id", "not a number\n", PidLockResult::Taken},
        {"an empty file", "", PidLockResult::Taken},
        {"a live process (init)", "1\n", PidLockResult::Busy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::TempDir dir;
        const std::string file = dir / kPidLockName;
        fixture::WriteFile(file, c.held);
        EXPECT_EQ(TakePidLock(file), c.result);
        EXPECT_EQ(fixture::ReadFile(file), c.result == PidLockResult::Taken ? std::to_string(getpid()) + "\n" : c.held);
        ReleasePidLock(file);
        // Only a file naming this process is given back.
        EXPECT_EQ(fixture::Exists(file), c.result == PidLockResult::Busy);
    }
}

TEST(PidFileLock, AFolderThatCannotHoldTheFileFailsWithTheReason)
{
    fixture::TempDir dir;
    std::string error;
    EXPECT_EQ(TakePidLock(dir / "missing/tesmar.lock.pid", &error), PidLockResult::Failed);
    EXPECT_NE(error.find("missing/tesmar.lock.pid.tmp-"), std::string::npos) << error;
}

}  // namespace
