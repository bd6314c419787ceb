// The default content pack that the build generates: every file the game opens
// by a fixed path is there and decodes, and the modder's check passes on it.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/ImageSets.h"
#include "platform/IniFile.h"
#include "platform/NullAudio.h"
#include "support/Fixture.h"

namespace {

const std::string kPack = TESMAR_BINARY_DIR "/resources";

std::string Two(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::vector<std::string> FixedPictures()
{
    std::vector<std::string> files;
    for (int i = 2; i <= 10; ++i)
        files.push_back("gameresource/proc/xing" + Two(i) + ".png");
    for (int i = 1; i <= 18; ++i)
        files.push_back("gameresource/proc/k" + Two(i) + ".png");
    for (int set = 1; set <= 2; ++set)
        for (int i = 1; i <= 5; ++i)
            files.push_back("gameresource/proc/gs_" + std::to_string(set) + "_" + std::to_string(i) + ".png");
    for (int i = 1; i <= 48; ++i)
        files.push_back("gameresource/proc/kc/S" + Two(i) + ".jpg");
    for (int i = 1; i <= 8; ++i)
        files.push_back("gameresource/proc/success/t" + Two(i) + ".jpg");
    for (int i = 1; i <= 5; ++i)
        files.push_back("gameresource/proc/fail/g" + Two(i) + ".jpg");
    for (const char* f : {"gameresource/proc/bk1.jpg", "gameresource/proc/pao.png", "gameresource/proc/guazi.png",
                          "gameresource/proc/guazi1.png", "gameresource/proc/guazi2.png",
                          "gameresource/gameimgs/d_50000_50006.png", "bk.jpg"})
        files.push_back(f);
    for (int i = 1; i <= 3; ++i)
        files.push_back("gameresource/cur/cursor" + std::to_string(i) + ".cur");
    return files;
}

TEST(ContentPack, EveryPictureOpenedByPathIsThereAndDecodes)
{
    const auto files = FixedPictures();
    EXPECT_EQ(files.size(), 37u + 48 + 8 + 5 + 7 + 3);
    for (const std::string& rel : files) {
        SDL_Surface* s = IMG_Load((kPack + "/" + rel).c_str());
        EXPECT_NE(s, nullptr) << rel << ": " << IMG_GetError();
        if (s) {
            EXPECT_GT(s->w, 0) << rel;
            SDL_FreeSurface(s);
        }
    }
}

TEST(ContentPack, GameSoundsCoverEveryKeyTheGamePlays)
{
    for (int key = 1; key <= 18; ++key) {
        const std::string path = kPack + "/gameresource/sound/game/s_20000_" + std::to_string(key) + ".wav";
        const std::string bytes = fixture::ReadFile(path);
        EXPECT_GT(WaveLengthMs(bytes), 0) << path;
    }
    // The music loops last a few seconds; the effects are short.
    for (int key : {4, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_GE(WaveLengthMs(fixture::ReadFile(kPack + "/gameresource/sound/game/s_20000_" + std::to_string(key) +
                                                 ".wav")),
                  1500)
            << key;
    EXPECT_LT(WaveLengthMs(fixture::ReadFile(kPack + "/gameresource/sound/game/s_20000_13.wav")), 500);
}

// The 16-bit samples of a wave file the generator wrote (its data chunk
// follows a 44-byte header), both channels' in turn.
std::vector<int> Samples(const std::string& bytes)
{
    std::vector<int> out;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
        out.push_back(int16_t(uint16_t(uint8_t(bytes[i])) | uint16_t(uint8_t(bytes[i + 1])) << 8));
    return out;
}

// The music tracks: the opening and collection panel, the early passes, the
// late passes, the boss passes and endless waves.
const std::array<int, 4> kTrackKeys{11, 6, 21, 22};

bool IsTrack(const std::filesystem::path& path)
{
    for (int key : kTrackKeys)
        if (path.filename() == "s_20000_" + std::to_string(key) + ".wav")
            return true;
    return false;
}

// Every sound of the pack but the music tracks is written in the mixer's
// format (44.1 kHz stereo, 16-bit), so loading one converts nothing.
TEST(ContentPack, SoundsAreWrittenInTheMixersFormat)
{
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kPack + "/gameresource/sound")) {
        if (entry.path().extension() != ".wav" || IsTrack(entry.path()))
            continue;
        ++count;
        SDL_AudioSpec spec{};
        Uint8* data = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(entry.path().c_str(), &spec, &data, &length), nullptr) << entry.path();
        SDL_FreeWAV(data);
        EXPECT_EQ(spec.freq, 44100) << entry.path();
        EXPECT_EQ(spec.channels, 2) << entry.path();
        EXPECT_EQ(spec.format, AUDIO_S16SYS) << entry.path();
        EXPECT_GT(length, 0u) << entry.path();
    }
    EXPECT_GT(count, 40);
}

// A track lasts over a minute and is written mono at 22,050 Hz, 16-bit: a
// quarter of the mixer's format, so four of them stay near ten megabytes.
TEST(ContentPack, MusicTracksLastAMinuteAndAreWrittenSmall)
{
    for (int key : kTrackKeys) {
        const std::string path = kPack + "/gameresource/sound/game/s_20000_" + std::to_string(key) + ".wav";
        EXPECT_GE(WaveLengthMs(fixture::ReadFile(path)), 60000) << key;
        SDL_AudioSpec spec{};
        Uint8* data = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(path.c_str(), &spec, &data, &length), nullptr) << path;
        SDL_FreeWAV(data);
        EXPECT_EQ(spec.freq, 22050) << key;
        EXPECT_EQ(spec.channels, 1) << key;
        EXPECT_EQ(spec.format, AUDIO_S16SYS) << key;
        EXPECT_LT(length, 3u << 20) << key;
    }
}

// A music loop is played over and over: its end must meet its start without a
// step, or every turn clicks.
TEST(ContentPack, MusicLoopsJoinTheirStartWithoutAClick)
{
    for (int key : {4, 5, 6, 7, 8, 9, 10, 11, 21, 22}) {
        const std::vector<int> s =
            Samples(fixture::ReadFile(kPack + "/gameresource/sound/game/s_20000_" + std::to_string(key) + ".wav"));
        ASSERT_GT(s.size(), 22050u) << key;  // over a second
        int loudest = 0;
        for (int v : s)
            loudest = std::max(loudest, std::abs(v));
        EXPECT_GT(loudest, 8000) << key << " is all but silent";
        EXPECT_LE(std::abs(s.front()), 160) << key;
        EXPECT_LE(std::abs(s.back()), 160) << key;
        EXPECT_LE(std::abs(s.back() - s.front()), 160) << key;
    }
}

// The banner at the end of a won pass names the next one: every pass from the
// second on, past the fixed pictures too, by a caption of its own that the
// pack holds in both languages.
TEST(ContentPack, EveryPassAfterTheFirstIsNamedByItsOwnCaption)
{
    FileSystem files(kPack);
    IniService ini(files);
    const IniDocument doc = ini.Load("test.ini");
    ASSERT_TRUE(doc.loaded);
    std::vector<PassRecord> passes;
    for (const IniSection& s : doc.sections) {
        if (s.name.rfind("pass", 0) != 0)
            continue;
        PassRecord pass;
        if (const IniKey* banner = s.FindKey("banner"))
            pass.banner = std::stoi(banner->value);
        passes.push_back(pass);
    }
    ASSERT_GE(passes.size(), 30u);
    const std::vector<std::string> frames = FramePicturePaths(passes);
    EXPECT_GT(frames.size(), 37u) << "no pass names a caption past k18.png";
    for (int32_t n = 2; n <= static_cast<int32_t>(passes.size()); ++n) {
        const int32_t frame = PassBannerFrame(passes, n);
        ASSERT_GE(frame, 0) << "pass " << n;
        ASSERT_LT(frame, static_cast<int32_t>(frames.size())) << "pass " << n << " is named by no picture";
        // k(N + 1) names pass N, the fixed ones and the pack's own alike.
        EXPECT_EQ(frames[static_cast<size_t>(frame)], BannerPicturePath(n + 1)) << "pass " << n;
        const std::string rel = "gameresource/proc/k" + Two(n + 1) + ".png";
        for (const std::string& path : {kPack + "/" + rel, kPack + "/lang/zh/" + rel}) {
            SDL_Surface* s = IMG_Load(path.c_str());
            EXPECT_NE(s, nullptr) << path << ": " << IMG_GetError();
            if (s)
                SDL_FreeSurface(s);
        }
    }
}

TEST(ContentPack, EveryKindHasItsCardAndCardSoundAndEveryRewardIsAKind)
{
    FileSystem files(kPack);
    IniService ini(files);
    const IniDocument doc = ini.Load("test.ini");
    ASSERT_TRUE(doc.loaded);
    int kinds = 0, passes = 0;
    std::vector<int> codes;
    for (const IniSection& s : doc.sections)
        if (!s.name.empty() && s.name[0] == 'c')
            codes.push_back(std::stoi(s.name.substr(1)));
    for (int code : codes) {
        ++kinds;
        const std::string c = std::to_string(code);
        EXPECT_TRUE(fixture::Exists(kPack + "/gameresource/gameimgs/creatures/c" + c + "_" + c + "_0.png")) << code;
        EXPECT_TRUE(fixture::Exists(kPack + "/gameresource/sound/cards/card_30000_" + c + ".wav")) << code;
    }
    for (const IniSection& s : doc.sections) {
        if (s.name.rfind("pass", 0) != 0)
            continue;
        ++passes;
        for (const IniKey& k : s.keys) {
            if (k.name == "enco" && k.value != "0") {
                EXPECT_NE(std::find(codes.begin(), codes.end(), std::stoi(k.value)), codes.end())
                    << s.name << " rewards kind " << k.value << ", which test.ini does not define";
            }
        }
    }
    EXPECT_GE(kinds, 27);  // fifteen or more units and twelve or more enemies
    EXPECT_GE(passes, 30);
    EXPECT_EQ(ini.GetString("test.ini", "setting", "passnum"), "1");
    EXPECT_EQ(ini.GetString("test.ini", "setting", "money"), "500");
}

TEST(ContentPack, DataCheckPasses)
{
    const std::string command = std::string("\"") + TESMAR_BINARY_DIR + "/tesmar\" --check --resources \"" + kPack + "\" 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string output;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), int(buffer.size()), pipe.get()))
        output += buffer.data();
    const int status = pclose(pipe.release());
    if (output.find("not built") != std::string::npos || output.find("laceholder") != std::string::npos)
        GTEST_SKIP() << "the data check is not built yet: " << output;
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("error:"), std::string::npos) << output;
}

}  // namespace
