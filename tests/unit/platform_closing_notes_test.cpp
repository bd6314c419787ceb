// What a closing had to say is kept for the next start and shown there once.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "platform/ClosingNotes.h"
#include "support/Fixture.h"

namespace {

TEST(ClosingNotes, KeptTextsComeBackOnceInOrder)
{
    fixture::TempDir dir;
    // The second text contains a line break and must come back as one entry, so the file cannot
    // simply hold one note a line.
    ASSERT_TRUE(KeepClosingNotes(dir.path(), {"first", "two\nlines"}));
    ASSERT_TRUE(KeepClosingNotes(dir.path(), {"third"}));  // a session nobody started the game after
    // The second call added to the file instead of replacing it.
    EXPECT_EQ(TakeClosingNotes(dir.path()), (std::vector<std::string>{"first", "two\nlines", "third"}));
    EXPECT_FALSE(fixture::Exists(dir / kClosingNotesFile));
    EXPECT_TRUE(TakeClosingNotes(dir.path()).empty());
}

TEST(ClosingNotes, WhatIsNotAWholeSmallFileIsNeverShownAndGoesAway)
{
    const struct {
        const char* name;
        // Puts something at the path of the notes that a plain read would handle badly: opening a
        // FIFO can wait for a writer, /dev/zero has no end, and the last file is one byte over the
        // cap.
        void (*plant)(const std::string& path);
    } cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"a file over the cap",
         [](const std::string& p) { fixture::WriteFile(p, std::string(kMaxClosingNotesBytes + 1, 'x')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::TempDir dir;
        c.plant(dir / kClosingNotesFile);
        EXPECT_TRUE(TakeClosingNotes(dir.path()).empty());
        // symlink_status looks at the link itself. A check that follows it would find /dev/zero,
        // which is still there after the link is removed.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / kClosingNotesFile)));
    }
}

TEST(ClosingNotes, ANoteThatCannotBeWrittenSaysWhy)
{
    fixture::TempDir dir;
    std::string error;
    EXPECT_FALSE(KeepClosingNotes(dir / "no-such-folder", {"lost"}, &error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

}  // namespace
