// The default pack in Chinese: every picture with English words has its
// Chinese version below lang/zh/, of the same size and with other words on it;
// pictures without words have none; and the modder's check finds nothing
// wrong with them.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/Fixture.h"

namespace {

// The build passes the directory as a string literal, joined here to the next one. This constant
// must stay above the one built from it, since they are initialised in order.
const std::string kPack = TESMAR_BINARY_DIR "/resources";
const std::string kChinese = kPack + "/lang/zh/";

// Pads to two digits, as the numbered file names need: 3 gives 03 and 12 stays 12.
std::string Two(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Every picture of the pack with words on it, and what the words are.
struct Lettered {
    // Relative to the pack's root, and the same below lang/zh/, so one entry finds both versions.
    // The words serve the failure message alone.
    std::string rel;
    const char* words;
};

// The fixed names and the numbered series make 117 pictures in all. A new picture with words has
// to be added here, or its Chinese version goes unchecked.
std::vector<Lettered> LetteredPictures()
{
    std::vector<Lettered> pictures = {
        {"gameresource/gameimgs/ui_50000_50001.png", "Choose your defenders"},
        {"gameresource/gameimgs/ui_50000_50002.png", "Let's go!"},
        {"gameresource/gameimgs/ui_50000_50003.png", "Let's go! (lit)"},
        {"gameresource/gameimgs/ui_50000_50033.png", "Endless"},
        {"gameresource/gameimgs/banner_60000_60001.png", "Pass cleared! The garden holds."},
        {"gameresource/gameimgs/banner_60000_60002.png", "Get ready / More are coming..."},
        {"gameresource/proc/k01.png", "Well done!"},
        {"gameresource/proc/k02.png", "Next up"},
        {"bk.jpg", "TESMAR / defend the garden"},
    };
    // k03 to k18 come with every pack; the campaign's later passes name k19 to k31.
    for (int k = 3; k <= 31; ++k)
        pictures.push_back({"gameresource/proc/k" + Two(k) + ".png", "Pass N / Choose cards, then Let's go!"});
    for (int i = 7; i <= 10; ++i)
        pictures.push_back({"gameresource/proc/xing" + Two(i) + ".png", "Pass cleared!"});
    for (int n = 1; n <= 48; ++n)
        pictures.push_back({"gameresource/proc/kc/S" + Two(n) + ".jpg", "click to skip / Loading the garden..."});
    for (int n = 1; n <= 8; ++n)
        pictures.push_back({"gameresource/proc/success/t" + Two(n) + ".jpg", "You saved the garden!"});
    for (int n = 1; n <= 5; ++n)
        pictures.push_back({"gameresource/proc/fail/g" + Two(n) + ".jpg", "The bugs got through..."});
    // The hungry units' balloon.
    for (int code : {1, 3, 12, 13, 16, 18, 19, 20, 34, 39, 4, 5, 6, 7})
        pictures.push_back({"gameresource/gameimgs/creatures/c" + std::to_string(code) + "_" + std::to_string(code) +
                                "_51.png",
                            "Feed!"});
    return pictures;
}

// Loads a picture and turns it into 4 bytes per pixel, so PNG and JPEG files compare alike. A file
// that cannot be read leaves the pointer null, which callers must check before using it.
struct Surface {
    SDL_Surface* s = nullptr;
    explicit Surface(const std::string& path)
    {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Surface()
    {
        if (s)
            SDL_FreeSurface(s);
    }
    // The share of pixels that differ clearly from the other picture's.
    double Differing(const Surface& other) const
    {
        // Both pictures must be loaded and of equal size, because this one's width and height
        // bound the walk through both. Each row is found by its own surface's pitch.
        int differ = 0;
        for (int y = 0; y < s->h; ++y) {
            const auto* a = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
            const auto* b = static_cast<const uint8_t*>(other.s->pixels) + y * other.s->pitch;
            for (int x = 0; x < s->w * 4; x += 4) {
                int d = 0;
                for (int k = 0; k < 4; ++k)
                    d += std::abs(a[x + k] - b[x + k]);
                // The four channel differences are added up and must pass 96, so slight
                // compression noise does not count. Red, green and blue each off by 32 make 96 and
                // are ignored; off by 33 they make 99 and count.
                differ += d > 96;
            }
        }
        return double(differ) / (s->w * s->h);
    }
};

TEST(ContentChinesePictures, EveryPictureWithWordsHasItsChineseVersionOfTheSameSize)
{
    for (const Lettered& p : LetteredPictures()) {
        const Surface english(kPack + "/" + p.rel), chinese(kChinese + p.rel);
        // A missing file ends the test here, since the lines below read the surface. A wrong size
        // is merely recorded, and the loop moves on to the next picture because the pixels cannot
        // be paired.
        ASSERT_NE(english.s, nullptr) << p.rel;
        ASSERT_NE(chinese.s, nullptr) << "no Chinese version of " << p.rel << " (" << p.words << ")";
        EXPECT_EQ(chinese.s->w, english.s->w) << p.rel;
        EXPECT_EQ(chinese.s->h, english.s->h) << p.rel;
        if (chinese.s->w != english.s->w || chinese.s->h != english.s->h)
            continue;
        // Only the words differ: some pixels, never the whole picture.
        const double differing = chinese.Differing(english);
        // For a picture of 100 x 100 pixels the two limits mean more than 10 and fewer than 5000
        // differing pixels.
        EXPECT_GT(differing, 0.001) << p.rel << ": the Chinese version shows the same words";
        EXPECT_LT(differing, 0.5) << p.rel << ": the Chinese version is another picture";
    }
}

TEST(ContentChinesePictures, PicturesWithoutWordsHaveNoChineseVersion)
{
    for (const char* rel : {"gameresource/proc/bk1.jpg", "gameresource/gameimgs/ui_50000_50004.png",
                            "gameresource/proc/pao.png", "gameresource/proc/xing02.png",
                            "gameresource/gameimgs/d_50000_50006.png", "gameresource/gameimgs/creatures/c3_3_0.png"}) {
        // The English picture is checked first: a misspelt name would otherwise pass the second
        // check by not existing anywhere.
        EXPECT_TRUE(fixture::Exists(kPack + "/" + rel)) << rel;
        EXPECT_FALSE(fixture::Exists(kChinese + rel)) << rel << " has no words, so no Chinese version";
    }
}

TEST(ContentChinesePictures, TheCheckFindsNothingWrongWithThem)
{
    // The quotes keep paths with spaces whole, and the error stream is joined to the output so
    // that complaints on either are read.
    const std::string command =
        std::string("\"") + TESMAR_BINARY_DIR + "/tesmar\" --check --resources \"" + kPack + "\" 2>&1";
    // The deleter closes the pipe if the test returns early; the normal path releases it to pclose
    // after reading to the end.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string output;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), int(buffer.size()), pipe.get()))
        output += buffer.data();
    pclose(pipe.release());
    // Looks for the language folder in the output instead of the exit status, so a complaint about
    // another part of the pack does not fail this test.
    EXPECT_EQ(output.find("/lang/"), std::string::npos) << output;
}

}  // namespace
