// The picture outcomes kept in the data folder: a start asks the decoder for
// a file it decoded before and that has not changed since, and is answered
// without decoding it; any change to the file makes it decode again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/PictureOutcomes.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "support/Fixture.h"

namespace {

std::string Line(const std::string& path, int width, int height)
{
    const auto id = PictureOutcomes::Identify(path);
    return std::to_string(id->size) + " " + std::to_string(id->mtimeNs) + " " + std::to_string(id->ctimeNs) + " " +
           std::to_string(id->inode) + " " + std::to_string(id->device) + " " + std::to_string(width) + " " +
           std::to_string(height) + " " + path + "\n";
}

TEST(PictureOutcomes, OnlyWellFormedLinesOfTheSameDecoderAreTaken)
{
    fixture::TempDir dir;
    const std::string a = dir / "a b.png", kept = dir / "kept.txt";
    fixture::WriteFile(a, "not even a picture");
    const auto id = PictureOutcomes::Identify(a);
    ASSERT_TRUE(id.has_value());
    const std::string header = "tesmar picture outcomes 1 d1\n";
    const struct Case {
        std::string text;
        int width;  // 0: not known
    } cases[] = {
        {header + Line(a, 7, 9), 7},
        {"tesmar picture outcomes 1 d2\n" + Line(a, 7, 9), 0},  // another decoder wrote it
        {Line(a, 7, 9), 0},                                      // no header
        {header + "12 x\n" + Line(a, 8, 9), 8},                  // a bad line is passed over
        {header + Line(a, 0, 9), 0},                             // no picture has no pixels
        {header + "1" + Line(a, 7, 9), 0},                       // the file had another size
        {header, 0},
    };
    for (const Case& c : cases) {
        fixture::WriteFile(kept, c.text);
        PictureOutcomes outcomes(kept, "d1");
        const auto size = outcomes.Known(a, *id);
        EXPECT_EQ(size ? size->width : 0, c.width) << c.text;
    }
    EXPECT_FALSE(PictureOutcomes::Identify(dir / "missing.png").has_value());
    EXPECT_FALSE(PictureOutcomes::Identify(dir.path()).has_value());
}

TEST(PictureOutcomes, SavedOnlyWhenSomethingWasDecodedAndOnlyForFilesAskedFor)
{
    fixture::TempDir dir;
    const std::string a = dir / "a.png", b = dir / "b.png", kept = dir / "kept.txt";
    fixture::WriteFile(a, "a");
    fixture::WriteFile(b, "bb");
    fixture::WriteFile(kept, "tesmar picture outcomes 1 d\n" + Line(a, 3, 4) + Line(dir / "gone.png", 5, 5));
    {
        PictureOutcomes outcomes(kept, "d");
        ASSERT_TRUE(outcomes.Known(a, *PictureOutcomes::Identify(a)).has_value());
        outcomes.Save();  // nothing new: the file is left as it is
    }
    EXPECT_NE(fixture::ReadFile(kept).find("gone.png"), std::string::npos);
    {
        PictureOutcomes outcomes(kept, "d");
        ASSERT_TRUE(outcomes.Known(a, *PictureOutcomes::Identify(a)).has_value());
        outcomes.Decoded(b, *PictureOutcomes::Identify(b), {6, 2});
        outcomes.Save();
    }
    EXPECT_EQ(fixture::ReadFile(kept), "tesmar picture outcomes 1 d\n" + Line(a, 3, 4) + Line(b, 6, 2));
    // A folder that cannot be written keeps nothing and says nothing.
    PictureOutcomes nowhere(dir / "no/such/folder/kept.txt", "d");
    nowhere.Decoded(b, *PictureOutcomes::Identify(b), {6, 2});
    nowhere.Save();
    EXPECT_FALSE(fixture::Exists(dir / "no"));
}

TEST(PictureOutcomes, TheDecoderSkipsAFileItKnowsAndDecodesAChangedOneAgain)
{
    fixture::TempDir dir;
    const std::string good = dir / "good.png", bad = dir / "bad.png", kept = dir / "kept.txt";
    fixture::WritePicture(good, 6, 3);
    fixture::WriteFile(bad, "\x89PNG\r\n\x1a\n damaged");
    {
        SdlImageDecoder decoder;
        decoder.KeepOutcomesIn(kept);
        decoder.Prefetch({good, bad});
        ASSERT_TRUE(decoder.Decode(good));
        EXPECT_FALSE(fixture::Exists(kept));  // written once every file announced was asked for
        EXPECT_FALSE(decoder.Decode(bad));
    }
    const std::string text = fixture::ReadFile(kept);
    ASSERT_EQ(text.substr(text.find('\n') + 1), Line(good, 6, 3));  // a failure is never kept
    // Known: answered from the file without decoding (a size it says is taken as it is).
    fixture::WriteFile(kept, text.substr(0, text.find('\n') + 1) + Line(good, 60, 30));
    {
        SdlImageDecoder decoder;
        decoder.KeepOutcomesIn(kept);
        const auto picture = decoder.Decode(good);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 60);
        EXPECT_EQ(picture->source, good);
        EXPECT_FALSE(picture->pixels);
        EXPECT_FALSE(decoder.Decode(bad));
    }
    // Damaged since: decoded again, and it fails as it would have.
    fixture::WriteFile(good, "\x89PNG\r\n\x1a\n damaged since");
    {
        SdlImageDecoder decoder;
        decoder.KeepOutcomesIn(kept);
        EXPECT_FALSE(decoder.Decode(good));
    }
    // Without a file to keep them in, nothing is written.
    SdlImageDecoder plain;
    EXPECT_FALSE(plain.Decode(bad));
}

}  // namespace
