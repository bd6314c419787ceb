#include "main/WindowedGame.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "app/CKivApp.h"
#include "app/CKivDlg.h"
#include "main/GameWindow.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Platform.h"
#include "platform/Timers.h"
#include "platform/sdl/RealClock.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlCursors.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlMessageBoxes.h"

namespace {

// Frames are drawn when something may have changed, at most this often.
constexpr int64_t kFrameMs = 16;
// ...and at least this often, so a window uncovered shows its picture again.
constexpr int64_t kIdleFrameMs = 250;

struct SdlVideo {
    bool ok = false;
    std::string error;
    SdlVideo()
    {
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) == 0;
        if (!ok) {
            error = SDL_GetError();
            return;
        }
        // With no display SDL may fall back on a driver that shows nothing;
        // a player would face a silent, invisible game. Only take one of those
        // when it was asked for by name.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        const std::string name = driver ? driver : "";
        if ((name == "offscreen" || name == "dummy" || name == "evdev") && !(asked && name == asked)) {
            ok = false;
            error = "no display (SDL found only its \"" + name + "\" video driver)";
        }
    }
    ~SdlVideo() { SDL_Quit(); }
};

}  // namespace

int RunWindowedGame(const std::string& resourcesDir, const std::optional<std::string>& documentsDir)
{
    SdlVideo video;
    GameWindow window;
    std::string error;
    if (!video.ok || !window.Open("Tesmar", error)) {
        std::cerr << "tesmar: cannot open a window: " << (video.ok ? error : video.error)
                  << "; try --headless\n";
        return 1;
    }

    TimerQueue timers;
    FileSystem files(resourcesDir);
    IniService ini(files);
    SdlMessageBoxes boxes;
    boxes.SetParent(window.Window());
    SdlAudioDevice audio;
    SdlImageDecoder images;
    Platform platform;
    platform.timers = &timers;
    platform.files = &files;
    platform.ini = &ini;
    platform.boxes = &boxes;
    platform.audio = &audio;
    platform.images = &images;
    platform.trace = nullptr;
    platform.documentsDir = documentsDir ? documentsDir : UserDocumentsFolder();
    platform.executableDir = ExecutableFolder();

    RealClock clock(timers);
    SdlCursors cursors;
    CKivApp app(platform);
    CKivDlg& dlg = app.InitInstance();

    bool open = true;
    bool dirty = true;
    int64_t lastFrame = -kIdleFrameMs;
    uint64_t lastRefresh = ~uint64_t{0};
    while (open) {
        int64_t wait = clock.UntilNext();
        if (wait < 0 || wait > kFrameMs)
            wait = kFrameMs;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(wait))) {
            do {
                open = window.Dispatch(event, dlg) && open;
                dirty = true;
            } while (open && SDL_PollEvent(&event));
        }
        if (!open)
            break;
        clock.FireDue([&dlg](int id) { dlg.OnTimer(id); });

        const SceneModel& scene = dlg.m_ctrlDraw.Scene();
        if (!scene.cursorPath.empty())
            cursors.Show(files.NativePath(scene.cursorPath));
        if (scene.refreshCount != lastRefresh) {
            lastRefresh = scene.refreshCount;
            dirty = true;
        }
        const int64_t now = clock.Elapsed();
        if ((dirty && now - lastFrame >= kFrameMs) || now - lastFrame >= kIdleFrameMs) {
            window.Renderer().Draw(scene);
            lastFrame = now;
            dirty = false;
        }
    }
    // The closing order, with its save, before anything it needs goes away.
    app.ExitInstance();
    return 0;
}
