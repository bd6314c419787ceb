// --check decodes every sound and cursor the game loads, with the platform's
// own decoders or, without them, by their headers; each failure names its file.
#include <gtest/gtest.h>

#include <sstream>

#include "CurFormat.h"
#include "data/DataCheck.h"
#include "data/MediaCheck.h"
#include "platform/Files.h"
#include "platform/Timers.h"
#include "platform/sdl/SdlHeadlessAudio.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "support/Fixture.h"

namespace {

// A cursor that both ways of checking accept: 256 equal pixels make a 16 x 16 square.
std::string Cursor()
{
    return curformat::Write(16, std::vector<curformat::Pixel>(256, curformat::Pixel{10, 20, 30, 255}), 1, 1);
}

// A pack with good and broken sounds and cursors, and files the game never loads as sounds.
void BrokenMedia(const fixture::TempDir& dir)
{
    fixture::WriteWave(dir / "gameresource/sound/game/s_20000_1.wav");
    // Starts with the right four letters, so a check of the first bytes alone would let it pass;
    // the headers-only run has to look further.
    fixture::WriteFile(dir / "gameresource/sound/game/s_20000_2.wav", "RIFF but not really");
    // An empty file under a proper sound name has to be reported, not skipped.
    fixture::WriteFile(dir / "gameresource/sound/cards/card_30000_3.wav", "");
    fixture::WriteFile(dir / "gameresource/sound/readme.txt", "not a sound name: never loaded");
    fixture::WriteFile(dir / "gameresource/sound/noname.wav", "no group and key: never loaded");
    fixture::WriteFile(dir / "gameresource/cur/cursor1.cur", Cursor());
    fixture::WriteFile(dir / "gameresource/cur/cursor2.cur", "a picture, not a cursor");
    // cursor3.cur is missing
}

TEST(MediaCheck, EveryBrokenSoundAndCursorIsNamedWithItsPath)
{
    fixture::TempDir dir;
    BrokenMedia(dir);
    const FileSystem files(dir.path());
    TimerQueue clock;
    // Built on clock, which is declared first and therefore destroyed after it.
    SdlHeadlessAudio sounds(clock);
    SdlImageDecoder pictures;
    const MediaDecoders withSdl{&sounds, &pictures};
    // The same pack goes through both ways of checking, and both must give the same failures. An
    // empty MediaDecoders has no decoders to call, which selects the check by headers.
    for (const MediaDecoders& decoders : {withSdl, MediaDecoders{}}) {
        SCOPED_TRACE(decoders.sounds ? "the game's decoders" : "headers only");
        const std::vector<MediaFailure> failures = CheckMediaFiles(files, decoders);
        std::vector<std::string> paths;
        for (const MediaFailure& f : failures)
            paths.push_back(f.path);
        // Comparing whole vectors fixes the order as well: sounds come before cursors, and the
        // cards folder before the game folder. It also proves that the good files and the two
        // stray sound files are absent.
        EXPECT_EQ(paths, (std::vector<std::string>{dir / "gameresource/sound/cards/card_30000_3.wav",
                                                   dir / "gameresource/sound/game/s_20000_2.wav",
                                                   dir / "gameresource/cur/cursor2.cur",
                                                   dir / "gameresource/cur/cursor3.cur"}));
        // Stops this test before the indexing below could run past a shorter list.
        ASSERT_EQ(failures.size(), 4u);
        EXPECT_NE(failures[0].problem.find("\"No find Music sound.\""), std::string::npos);
        EXPECT_NE(failures[2].problem.find("cannot be decoded as a cursor"), std::string::npos);
        EXPECT_NE(failures[3].problem.find("missing"), std::string::npos);
    }
}

TEST(MediaCheck, TheCheckReportsThemAsWarnings)
{
    fixture::TempDir dir;
    fixture::WriteFile(dir / "test.ini", "[pass1]\n");
    BrokenMedia(dir);
    std::ostringstream out;
    // The result stays 0 although four media files are broken.
    EXPECT_EQ(RunDataCheck(dir.path(), out), 0);  // the game still loads without them
    const std::string text = out.str();
    // Searched for as a part of the text, since the report may hold other lines about this nearly
    // empty pack.
    EXPECT_NE(text.find(dir / "gameresource/sound/game/s_20000_2.wav" +
                        ": warning: cannot be decoded as a PCM wave file; the game shows \"No find Music sound.\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(dir / "gameresource/cur/cursor3.cur" +
                        ": warning: missing; the window shows the system's arrow instead\n"),
              std::string::npos)
        << text;
    // Neither the good files nor the stray text file may be mentioned.
    EXPECT_EQ(text.find("s_20000_1.wav"), std::string::npos) << text;
    EXPECT_EQ(text.find("cursor1.cur"), std::string::npos) << text;
    EXPECT_EQ(text.find("readme.txt"), std::string::npos) << text;
    // The game writes its own paths with backslashes; the report has to spell them as this machine
    // does.
    EXPECT_EQ(text.find('\\'), std::string::npos) << text;
}

}  // namespace
