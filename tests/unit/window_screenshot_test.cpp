// F12's picture: written whole or not at all, and a write the disk refuses is
// reported, never a screenshot said to be saved that is cut short.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/sdl/Screenshot.h"
#include "support/Fixture.h"
#include "support/FullDisk.h"

namespace {

// A screen in memory, so the tests need no window. Either pointer may be null when SDL refuses,
// which is why the tests assert the renderer before using it.
struct SoftwareScreen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    SoftwareScreen()
    {
        if (!renderer)
            return;
        SDL_SetRenderDrawColor(renderer, 200, 40, 90, 255);
        SDL_RenderClear(renderer);
    }
    ~SoftwareScreen()
    {
        // The renderer draws into the surface and has to go first.
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
    }
};

// Bare names, in no set order, so compare the result just with lists of one name or none.
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    return names;
}

TEST(WindowScreenshot, AWholePictureIsWrittenAndNamed)
{
    SoftwareScreen screen;
    ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
    fixture::TempDir dir;
    std::string error;
    const std::string path = SaveScreenshot(screen.renderer, dir.path(), error);
    ASSERT_FALSE(path.empty()) << error;
    // Exactly one entry: a temporary file left behind would fail this too.
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{std::filesystem::path(path).filename().string()});
    // Loading the file back shows that it is a complete picture of the screen's size, which a name
    // alone would not.
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr) << IMG_GetError();
    EXPECT_EQ(back->w, 64);
    EXPECT_EQ(back->h, 48);
    SDL_FreeSurface(back);
}

TEST(WindowScreenshot, AWriteTheDiskRefusesIsReportedAndLeavesNoFile)
{
    SoftwareScreen screen;
    ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
    fixture::TempDir dir;
    // A file-size limit below the PNG's own header stands in for a full disk.
    fixture::FullDisk full(16);
    // If the limit were not in force the write would succeed, and the test would say nothing about
    // failure.
    ASSERT_TRUE(full.Holds());
    std::string error;
    const std::string path = SaveScreenshot(screen.renderer, dir.path(), error);
    // Lifted before the checks, so that nothing the test run writes itself is cut off.
    full.End();
    EXPECT_TRUE(path.empty()) << path;
    // The message names the target up to "tesmar-"; the rest of the file name is left open.
    EXPECT_NE(error.find("cannot write " + dir.path() + "/tesmar-"), std::string::npos) << error;
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    // The few bytes that fitted under the limit must not stay behind as a broken picture.
    EXPECT_TRUE(Entries(dir.path()).empty());
}

}  // namespace
