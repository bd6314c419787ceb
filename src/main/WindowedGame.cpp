#include "main/WindowedGame.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "app/CKivApp.h"
#include "app/CKivDlg.h"
#include "data/ImageSets.h"
#include "sound/SoundTable.h"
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

// A frame is drawn when the picture changed, at most this often; otherwise
// the window sleeps until the next event or timer.
constexpr int64_t kFrameMs = 16;
// The longest sleep between two looks at the timers.
constexpr int64_t kLongestWaitMs = 1000;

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
    FileSystem files(resourcesDir);
    // The sounds load on the other cores while the window opens.
    SdlAudioDevice audio;
    audio.Prefetch(SoundFilesToLoad(files));
    GameWindow window;
    std::string error;
    if (!video.ok || !window.Open("Tesmar", error)) {
        std::cerr << "tesmar: cannot open a window: " << (video.ok ? error : video.error)
                  << "; try --headless\n";
        return 1;
    }

    TimerQueue timers;
    IniService ini(files);
    SdlMessageBoxes boxes;
    boxes.SetParent(window.Window());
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
    bool exposed = true;  // the window needs its picture again (shown, uncovered, resized)
    int64_t lastFrame = -kFrameMs;
    uint64_t drawnVersion = ~uint64_t{0};
    std::string cursorPath;
    bool picturesAhead = false;
    while (open) {
        const SceneModel& scene = dlg.m_ctrlDraw.Scene();
        const bool changed = exposed || scene.shownVersion != drawnVersion;
        int64_t wait = clock.UntilNext();
        if (wait < 0 || wait > kLongestWaitMs)
            wait = kLongestWaitMs;
        if (changed)
            wait = std::min(wait, std::max<int64_t>(0, lastFrame + kFrameMs - clock.Elapsed()));
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(wait))) {
            do {
                exposed = exposed || event.type == SDL_WINDOWEVENT;
                open = window.Dispatch(event, dlg) && open;
            } while (open && SDL_PollEvent(&event));
        }
        if (!open)
            break;
        clock.FireDue([&dlg](int id) { dlg.OnTimer(id); });

        if (scene.cursorPath != cursorPath) {
            cursorPath = scene.cursorPath;
            if (!cursorPath.empty())
                cursors.Show(files.NativePath(cursorPath));
        }
        const int64_t now = clock.Elapsed();
        if ((exposed || scene.shownVersion != drawnVersion) && now - lastFrame >= kFrameMs) {
            window.Renderer().Draw(scene);
            drawnVersion = scene.shownVersion;
            lastFrame = now;
            exposed = false;
            if (!picturesAhead) {
                // The pictures of play are decoded in the background while the opening runs.
                picturesAhead = true;
                if (SDL_getenv("TESMAR_SAY_FIRST_FRAME"))  // for the start-up benchmark
                    std::cerr << "tesmar: first frame" << std::endl;
                images.Prefetch(PictureFilesToLoad(files));
            }
        }
    }
    // The closing order, with its save, before anything it needs goes away.
    app.ExitInstance();
    return 0;
}
