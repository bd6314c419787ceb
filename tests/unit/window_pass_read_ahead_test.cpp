// The pictures of a pass's ends are window-size: they are read ahead only
// as each end nears, so they are ready for the frame that shows them without
// being held through the whole pass.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "draw/CTesmarctrl1.h"
#include "game/GameState.h"
#include "game/Ids.h"
#include "main/PassReadAhead.h"
#include "platform/Files.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "support/Fixture.h"

namespace {

struct Window {
    fixture::TempDir dir;
    FileSystem files{dir.path()};
    SdlImageDecoder decoder;
    CTesmarctrl1 ctrl;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 90, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<SceneRenderer> scene = std::make_unique<SceneRenderer>(renderer);
    PassReadAhead ahead;
    GameState state;
    std::string failure;

    Window()
    {
        ctrl.Attach(&decoder, &files, nullptr);
        std::filesystem::create_directories(dir / "gameresource/proc/fail");
        for (const char* name : {"g01.jpg", "g02.jpg"})
            fixture::WritePicture(dir / (std::string("gameresource/proc/fail/") + name), 8, 6);
        failure = files.NativePath(".\\gameresource\\proc\\fail\\g01.jpg");
        fixture::WritePicture(dir / "won.png");
        state.m_images.push_back({ctrl.LoadImageFile(".\\won.png"), picture::kBannerWon, picture::kBannerGroup});
        state.m_bPlaying = true;
        state.m_curPass.spawns = {SpawnEntry{1, 0, 2, 0}};
    }
    ~Window()
    {
        scene.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::string Won() const { return ctrl.Scene().images.at(state.m_images[0].imageId).picture->source; }
    // As in the game, where every step of an enemy moves its picture: the
    // read-ahead looks at the pool only after something shown has changed.
    void Update()
    {
        ++ctrl.Scene().shownVersion;
        ahead.Update(state, ctrl.Scene(), *scene, [this](const std::string& p) { return files.NativePath(p); });
    }
    void EnemyAt(float x1)
    {
        ObjectRecord o;
        o.friend_ = -1;
        o.x1 = x1, o.x2 = x1 + 1;
        state.m_objects = {o};
    }
};

TEST(PassReadAhead, FailurePicturesAreReadWhileAnEnemyNearsTheLine)
{
    Window w;
    struct Step {
        float x1;
        bool reading;
        const char* what;
    };
    const Step steps[] = {
        {6.0f, false, "far from the line"},
        {1.2f, true, "near it"},
        {2.0f, true, "pushed back a little: still near"},
        {3.0f, false, "pushed back far: let go"},
        {1.0f, true, "near again"},
    };
    for (const Step& s : steps) {
        w.EnemyAt(s.x1);
        w.Update();
        EXPECT_EQ(w.scene->ReadingBackgroundAhead(w.failure), s.reading) << s.what;
    }
    w.state.m_objects[0].friend_ = 1;  // a unit of the player's at the line is no threat
    w.Update();
    EXPECT_FALSE(w.scene->ReadingBackgroundAhead(w.failure));
    w.state.m_objects[0].friend_ = -1;
    w.state.m_objects[0].isFree = 1;  // nor is a slot let go
    w.Update();
    EXPECT_FALSE(w.scene->ReadingBackgroundAhead(w.failure));
}

TEST(PassReadAhead, WonPicturesAreReadOnceTheLastEnemyIsSent)
{
    Window w;
    w.Update();
    EXPECT_FALSE(w.scene->ReadingAhead(w.Won())) << "the pass has enemies still to send";
    w.state.m_curPass.spawns.clear();
    w.Update();
    EXPECT_TRUE(w.scene->ReadingAhead(w.Won()));
}

TEST(PassReadAhead, AKindsPicturesAreReadAsTheScheduleNearsIt)
{
    Window w;
    fixture::WritePicture(w.dir / "near.png");
    fixture::WritePicture(w.dir / "far.png");
    const int32_t nearImage = w.ctrl.LoadImageFile(".\\near.png"), farImage = w.ctrl.LoadImageFile(".\\far.png");
    w.state.m_images.push_back({nearImage, 0, 201});
    w.state.m_images.push_back({farImage, 0, 207});
    const auto source = [&](int32_t id) { return w.ctrl.Scene().images.at(id).picture->source; };
    // 201 comes next; 207 a minute (1,200 main ticks) after it.
    w.state.m_curPass.spawns = {SpawnEntry{207, 1200, 1, 9}, SpawnEntry{201, 40, 2, 9}};
    w.Update();
    EXPECT_TRUE(w.scene->ReadingAhead(source(nearImage))) << "the next kind, at the set-up";
    EXPECT_FALSE(w.scene->ReadingAhead(source(farImage))) << "a minute away";
    w.state.m_curPass.spawns.pop_back();  // 201 sent: 207 is the next entry now
    w.state.m_curPass.spawns.back().delay = 150;
    w.Update();
    EXPECT_TRUE(w.scene->ReadingAhead(source(farImage))) << "next, so read whatever it still waits";
}

}  // namespace
