#include "main/QuitSignals.h"
#include "main/WindowedGame.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/CKivApp.h"
#include "app/CKivDlg.h"
#include "data/ImageSets.h"
#include "sound/SoundTable.h"
#include "main/AlmanacView.h"
#include "main/FrameTimes.h"
#include "main/GameFacts.h"
#include "main/GameWindow.h"
#include "main/HeadlessScript.h"
#include "main/InputDelivery.h"
#include "main/JsonlTrace.h"
#include "main/LostDisplay.h"
#include "main/PassReadAhead.h"
#include "main/PictureOutcomesFile.h"
#include "main/RecordedDocuments.h"
#include "main/SessionRecorder.h"
#include "main/StateDump.h"
#include "main/WindowClosing.h"
#include "main/WindowEvents.h"
#include "main/WindowHints.h"
#include "main/WindowOverlay.h"
#include "main/WindowPictureLanguage.h"
#include "main/WindowReplay.h"
#include "main/WindowScreenshot.h"
#include "main/WindowSettings.h"
#include "main/WindowSide.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/LanguagePictures.h"
#include "platform/Platform.h"
#include "platform/Timers.h"
#include "platform/sdl/GameOverlay.h"
#include "platform/sdl/PlayerTexts.h"
#include "platform/sdl/RealClock.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlCursors.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlMessageBoxes.h"
#include "platform/sdl/ShownTextTrace.h"

namespace {

// A frame is drawn when the picture changed, at most this often; otherwise
// the window sleeps until the next event or timer.
constexpr int64_t kFrameMs = 16;
// The longest sleep between two looks at the timers.
constexpr int64_t kLongestWaitMs = 1000;
// How long the ticks may run at a stretch before the window answers again.
constexpr int64_t kTickBudgetMs = 100;
// How long a frame may spend making the textures of pictures read ahead.
constexpr double kTexturesAheadMs = 2.0;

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

int RunWindowedGame(const std::string& resourcesDir, const std::optional<std::string>& documentsDir,
                    const std::optional<std::string>& tracePath, const std::optional<std::string>& recordPath,
                    const std::optional<std::string>& replayPath)
{
    InitPlayerTexts((std::filesystem::path(ExecutableFolder()) / "locale").string());
    std::ofstream traceFile;
    if (tracePath) {
        traceFile.open(*tracePath, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            std::cerr << "tesmar: cannot write the trace file " << *tracePath << '\n';
            return 2;
        }
    }
    // A replay is read whole before the window opens, as the headless runner reads its script.
    std::unique_ptr<WindowReplay> replay;
    if (replayPath) {
        std::ifstream script(*replayPath);
        if (!script) {
            std::cerr << "tesmar: cannot read the script " << *replayPath << '\n';
            return 2;
        }
        std::vector<ScriptCommand> commands;
        std::string why;
        if (!ParseScript(script, commands, why)) {
            std::cerr << "tesmar: " << why << '\n';
            return 2;
        }
        replay = std::make_unique<WindowReplay>(std::move(commands));
    }
    std::ofstream recordFile;
    if (recordPath) {
        recordFile.open(*recordPath, std::ios::binary | std::ios::trunc);
        if (!recordFile) {
            std::cerr << "tesmar: cannot write the recording " << *recordPath << '\n';
            return 2;
        }
    }

    SdlVideo video;
    FileSystem files(resourcesDir);
    // The sounds load on the other cores while the window opens.
    SdlAudioDevice audio;
    const std::optional<std::string> documents = documentsDir ? documentsDir : UserDocumentsFolder();
    if (const std::string kept = SoundOutcomesFile(resourcesDir, documents); !kept.empty())
        audio.KeepOutcomesIn(kept);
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
    SdlImageDecoder images;
    // The game decodes through it: the pictures with words in the player's language.
    LanguagePictureDecoder pictures(images, files);
    std::unique_ptr<JsonlTrace> jsonl;
    std::unique_ptr<ShownTextTrace> trace;
    if (tracePath) {
        jsonl = std::make_unique<JsonlTrace>(traceFile, timers);
        trace = std::make_unique<ShownTextTrace>(*jsonl);
    }
    Platform platform;
    platform.timers = &timers;
    platform.files = &files;
    platform.ini = &ini;
    platform.boxes = &boxes;
    platform.audio = &audio;
    platform.images = &pictures;
    platform.trace = trace.get();
    platform.documentsDir = documents;
    platform.executableDir = ExecutableFolder();
    if (const std::string kept = PictureOutcomesFile(resourcesDir, platform.documentsDir); !kept.empty())
        images.KeepOutcomesIn(kept);

    RealClock clock(timers);
    SdlCursors cursors;
    WindowSide side;
    auto record = [&](std::string_view op, const std::vector<TraceValue>& args) {
        if (trace)
            trace->Record(op, args, TraceNull{});
        if (traceFile)
            traceFile.flush();
    };
    // Fullscreen and the volume hold before the game's first picture and sound.
    ApplySettingsAtStart(side, window, audio);
    ShowPicturesInLanguage(pictures, window.Renderer());
    // The saved progress the recorded session begins with, before the game touches it.
    std::string documentsLine = recordPath ? KeepStartingDocuments(*recordPath, platform.documentsDir) : "";
    // The difficulty is the window's setting, not the script's: say how to play it again.
    if (recordPath && side.settings.difficulty != Difficulty::Normal)
        documentsLine += std::string(documentsLine.empty() ? "" : "\n") + "# Played on " +
                         DifficultyName(side.settings.difficulty) + ": add --difficulty " +
                         DifficultyName(side.settings.difficulty) + " to the headless command.";
    clock.SetSpeed(side.settings.speed);
    CKivApp app(platform);
    // The first frame, the backdrop, shows as soon as the scene holds it: the
    // sounds load after it, and nothing drawn changes until the first timer.
    // A message box of the start-up then stands over the backdrop, not over
    // an empty window.
    CKivDlg& dlg = app.InitInstance([&window](CKivDlg& opened) {
        window.Renderer().Draw(opened.m_ctrlDraw.Scene());
        SDL_RenderPresent(window.Sdl());
        if (SDL_getenv("TESMAR_SAY_FIRST_FRAME"))  // for the start-up benchmark
            std::cerr << "tesmar: first frame" << std::endl;
    });
    dlg.m_state.m_difficulty = side.settings.difficulty;
    GameOverlay overlay(window.Sdl());
    std::unique_ptr<SessionRecorder> recorder;
    if (recordPath)
        recorder = std::make_unique<SessionRecorder>(recordFile, timers, documentsLine);
    WindowParts parts{window, dlg, clock, audio, boxes, files, ini, side, record, recorder.get(), &pictures};
    const auto onTimer = [&dlg](int id) { dlg.OnTimer(id); };
    const WindowReplay::Actions replayed{
        [&](const GameInput& input) { DeliverInput(parts, input); },
        [&]() { std::cout << DumpState(dlg, timers) << '\n' << std::flush; },
        [&]() { side.quitAsked = true; },
    };

    WindowClosing closing(
        boxes,
        [&]() {
            if (recorder) {
                recorder->Close();
                if (recorder->Unscripted() > 0)
                    std::cerr << "tesmar: the recording leaves out " << recorder->Unscripted()
                              << " press(es) of a button other than left or right; its replay may differ\n";
            }
            // The closing order, with its save, before anything it needs goes away.
            app.ExitInstance();
        },
        [&]() { return files.NativePath(dlg.m_state.m_strDataDir); });
    CloseOnLostDisplay([&closing]() { closing.Run(); });
    ShowWhatTheLastClosingSaid(boxes, files.NativePath(dlg.m_state.m_strDataDir));

    // A per-user test.ini older than the pack's is what a modder trips over:
    // the start-up has said so on standard error; the window says it too, longer
    // than a passing notice.
    if (!dlg.m_state.m_strNotice.empty())
        side.notices.push_back({dlg.m_state.m_strNotice, SDL_GetTicks64(), 4 * kNoticeMs, true});

    bool open = true;
    bool dirty = true;
    uint64_t lastFrame = 0;
    FrameTimes frameTimes;
    uint64_t drawnVersion = ~uint64_t{0};
    WindowSide::Shown drawnOverlay;
    bool picturesAhead = false;
    PassReadAhead passAhead;
    ViewMapping lastMapping;
    bool mappingRecorded = false;
    std::vector<std::string> shownTexts;
    clock.Start();
    while (open && !side.quitAsked && !QuitSignalled()) {
        // A replay holds the game clock at its next command until that has run.
        const std::optional<int64_t> limit = replay ? replay->Limit() : std::nullopt;
        int64_t wait = clock.UntilNext();
        if (limit && !clock.Paused()) {
            const int64_t toLimit = std::max<int64_t>(0, *limit - clock.Elapsed());
            wait = wait < 0 ? toLimit : std::min(wait, toLimit);
        }
        if (wait < 0 || wait > kLongestWaitMs)
            wait = kLongestWaitMs;
        const uint64_t ticks = SDL_GetTicks64();
        // Whether a tooltip can come or go where the pointer rests; a move or
        // a change of the scene draws a frame anyway, so it is looked up once.
        const bool overCard = CardUnder(dlg, side.kindTexts, side.pointerX, side.pointerY).has_value();
        if (dirty || dlg.m_ctrlDraw.Scene().shownVersion != drawnVersion || side.Animating() ||
            side.Showing() != drawnOverlay)
            wait = std::min<int64_t>(wait, std::max<int64_t>(0, int64_t(lastFrame + kFrameMs - ticks)));
        else if (const std::optional<uint64_t> at = side.NextOverlayChange(lastFrame, overCard))
            wait = std::min<int64_t>(wait, std::max<int64_t>(0, int64_t(std::max(*at, lastFrame + kFrameMs) - ticks)));
        SDL_Event event;
        const bool eventCame = SDL_WaitEventTimeout(&event, static_cast<int>(wait));
        frameTimes.Woke();
        if (eventCame) {
            // The game clock catches up first: an input reaches the game at
            // the game time it came, after every tick due before it.
            const double ticksBegan = frameTimes.Now();
            clock.FireDue(onTimer, kTickBudgetMs, limit);
            frameTimes.Parts().ticks += frameTimes.Now() - ticksBegan;
            do {
                if (!RouteOwnEvent(parts, event)) {
                    std::optional<GameInput> input;
                    open = window.Translate(event, dlg.m_ctrlDraw.Scene(), input) && open;
                    // While a replay plays, the player's hand stays off the game.
                    if (input && (!replay || replay->Done()))
                        DeliverPlayerInput(parts, *input);
                }
                dirty = true;
            } while (open && SDL_PollEvent(&event));
        }
        if (!open || side.quitAsked || QuitSignalled())
            break;
        const bool playingBefore = dlg.m_state.m_bPlaying;
        const double ticksBegan = frameTimes.Now();
        clock.FireDue(onTimer, kTickBudgetMs, limit);
        frameTimes.Parts().ticks += frameTimes.Now() - ticksBegan;
        // Only a pass resumed from a save starts on a tick rather than on the
        // player's click of the start button: it starts paused, with the
        // notice, so the player is not thrown into a running pass. A replay
        // never pauses by itself: the recording holds no unpausing key.
        if (!replay && !playingBefore && dlg.m_state.m_bPlaying)
            RunPlayerCommand(parts, side.menu.FocusLost());
        if (replay && !clock.Paused())
            replay->RunDue(timers.Now(), replayed);
        if (traceFile)
            traceFile.flush();  // so what watches the trace sees the game as it goes
        for (std::string& text : boxes.TakeUndelivered())
            side.undelivered.push_back(std::move(text));

        const SceneModel& scene = dlg.m_ctrlDraw.Scene();
        passAhead.Update(dlg.m_state, scene, window.Renderer(),
                         [&files](const std::string& path) { return files.NativePath(path); });
        if (scene.shownVersion != drawnVersion) {
            if (dlg.m_state.m_bPlaying)
                NoteEnemiesMet(parts);
            UpdateHints(parts);
            NoteNewUnits(parts);
        }
        if (!scene.cursorPath.empty())
            cursors.Show(files.NativePath(scene.cursorPath));
        if (scene.shownVersion != drawnVersion)
            dirty = true;
        if (dlg.m_state.m_kinds.size() != side.kindsRead || ChineseShown() != side.kindTextsChinese) {
            side.kindsRead = dlg.m_state.m_kinds.size();
            side.kindTextsChinese = ChineseShown();
            side.kindTexts = ReadKindTexts(ini, dlg.m_state.m_strIniPath, side.kindTextsChinese);
        }
        const ViewMapping mapping = window.Mapping(scene);
        if (!mappingRecorded || !(mapping == lastMapping)) {
            record("ViewMapping", mapping.TraceArgs());
            lastMapping = mapping;
            mappingRecorded = true;
            dirty = true;
        }

        const uint64_t now = SDL_GetTicks64();
        side.Expire(now);
        const std::optional<uint64_t> overlayChange = side.NextOverlayChange(lastFrame, overCard);
        const bool overlayDue = (overlayChange && now >= *overlayChange) || side.Showing() != drawnOverlay;
        if ((dirty || side.Animating() || overlayDue || side.shotWanted) && now - lastFrame >= kFrameMs) {
            const uint64_t shownBefore = window.Renderer().FirstShowings();
            const uint64_t framesBefore = window.Renderer().FramePictureShowings();
            const double texturesBefore = window.Renderer().TextureMs();
            const double drawBegan = frameTimes.Now();
            window.Renderer().ShowOwnPicture(BannerShownAsItself(dlg));
            window.Renderer().Draw(scene);
            const double overlayBegan = frameTimes.Now();
            drawnVersion = scene.shownVersion;
            drawnOverlay = side.Showing();
            ViewTransform overlayView = window.Renderer().View();
            overlayView.textScale = InterfaceScale(side.settings);
            overlay.Draw(overlayView, mapping.drawableWidth, mapping.drawableHeight, BuildOverlay(parts, now));
            // What the player was shown, each time it changes.
            if (overlay.DrawnTexts() != shownTexts) {
                shownTexts = overlay.DrawnTexts();
                record("OverlayText", std::vector<TraceValue>(shownTexts.begin(), shownTexts.end()));
            }
            TakeWantedScreenshot(parts);
            const double presentBegan = frameTimes.Now();
            SDL_RenderPresent(window.Sdl());
            if (frameTimes.On()) {
                FrameParts& spent = frameTimes.Parts();
                spent.textures += window.Renderer().TextureMs() - texturesBefore;
                spent.pictures = static_cast<unsigned>(window.Renderer().PicturesDrawn());
                spent.draw = overlayBegan - drawBegan;
                spent.overlay = presentBegan - overlayBegan;
                spent.present = frameTimes.Now() - presentBegan;
                spent.banner = window.Renderer().FramePictureShowings() != framesBefore;
            }
            frameTimes.Shown(static_cast<unsigned>(window.Renderer().FirstShowings() - shownBefore));
            lastFrame = now;
            dirty = false;
            // The pictures read ahead become textures a few at a time, after
            // the frame is out, so no frame pays for many.
            const double aheadBegan = frameTimes.Now();
            window.Renderer().MakeTexturesAhead(kTexturesAheadMs);
            frameTimes.Parts().textures += frameTimes.Now() - aheadBegan;
            if (!picturesAhead) {
                // The pictures of play are decoded in the background while the opening runs.
                picturesAhead = true;
                pictures.Prefetch(PictureFilesToLoad(files));
            }
        }
    }
    closing.Run();
    // The window and SDL still talk to the display as they go; a display lost
    // then only ends the process, the closing being done.
    CloseOnLostDisplay({});
    return 0;
}
