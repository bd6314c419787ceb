#include "main/WindowedGame.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/CKivApp.h"
#include "app/CKivDlg.h"
#include "data/ImageSets.h"
#include "sound/SoundTable.h"
#include "main/GameFacts.h"
#include "main/GameWindow.h"
#include "main/JsonlTrace.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Platform.h"
#include "platform/Timers.h"
#include "platform/sdl/GameOverlay.h"
#include "platform/sdl/PauseMenu.h"
#include "platform/sdl/PlayerTexts.h"
#include "platform/sdl/RealClock.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlCursors.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlMessageBoxes.h"
#include "platform/sdl/Settings.h"
#include "platform/sdl/ShownTextTrace.h"

namespace {

// A frame is drawn when the picture changed, at most this often; otherwise
// the window sleeps until the next event or timer.
constexpr int64_t kFrameMs = 16;
// The longest sleep between two looks at the timers.
constexpr int64_t kLongestWaitMs = 1000;
// A tooltip waits for the pointer to rest this long, and goes after this
// long, so it never hides the lanes for a whole pass.
constexpr int64_t kTooltipRestMs = 400;
constexpr int64_t kTooltipLastsMs = 6000;
// How long a refused press shows its red sign, and a notice its line.
constexpr int64_t kFlashMs = 500;
constexpr int64_t kNoticeMs = 5000;
// The refusal sounds of the content pack: group 20000, one key per reason.
constexpr int32_t kRefusalSoundGroup = 20000;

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

PlayerKey KeyOf(const SDL_KeyboardEvent& key)
{
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    switch (key.keysym.sym) {
    case SDLK_p: return PlayerKey::P;
    case SDLK_SPACE: return PlayerKey::Space;
    case SDLK_ESCAPE: return PlayerKey::Escape;
    case SDLK_UP: return PlayerKey::Up;
    case SDLK_DOWN: return PlayerKey::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return alt ? PlayerKey::AltEnter : PlayerKey::Enter;
    case SDLK_F1: return PlayerKey::F1;
    case SDLK_F11: return PlayerKey::F11;
    case SDLK_F12: return PlayerKey::F12;
    case SDLK_m: return PlayerKey::M;
    case SDLK_f: return PlayerKey::F;
    default: return PlayerKey::Other;
    }
}

int32_t RefusalSoundKey(Refusal why)
{
    switch (why) {
    case Refusal::Money: return 31;
    case Refusal::CoolDown: return 32;
    case Refusal::TakenCell: return 33;
    case Refusal::OutsideColumns: return 34;
    case Refusal::None: break;
    }
    return 0;
}

const char* RefusalName(Refusal why)
{
    switch (why) {
    case Refusal::Money: return "money";
    case Refusal::CoolDown: return "cool-down";
    case Refusal::TakenCell: return "taken cell";
    case Refusal::OutsideColumns: return "outside the columns";
    case Refusal::None: break;
    }
    return "";
}

std::vector<std::string> HelpLines()
{
    return {
        Translate("Help: keys and how to play"),
        Translate("P or Space: pause and resume.  Esc: the menu.  F1: this page."),
        Translate("F11 or Alt+Enter: fullscreen.  M: sound on or off.  F12: a screenshot."),
        Translate("F or the button by the pass counter: play at 1x, 2x or 3x speed."),
        Translate("Choose: click cards on the panel to send them up, then click Let's go!"),
        Translate("Place: click a card in the bar, then a free cell in the six bright columns."),
        Translate("A card you cannot afford or that cools down flashes red; so does a taken cell."),
        Translate("Feed: click a hungry shooter to refill it.  Cannon: aim near it and click."),
        Translate("Extras: click the falling money bag and the passing bird for money."),
        Translate("A bug that reaches the fence on the left loses the pass; it is played again."),
        Translate("Any key or click closes this page."),
    };
}

// The fast-forward button's face: as many arrows as times the pace.
std::string SpeedLabel(int speed)
{
    std::string arrows;
    for (int i = 0; i < speed; ++i)
        arrows += "\u25B8";
    return arrows + " " + std::to_string(speed) + "x";
}

// Everything the window keeps around the game: the menu, the settings, the
// signs and notices of the overlay.
struct WindowSide {
    PauseMenu menu;
    Settings settings;
    std::string settingsPath;
    bool hadFocus = false;
    bool shotWanted = false;
    bool quitAsked = false;
    double pointerX = -100, pointerY = -100;  // scene units
    uint64_t pointerMovedAt = 0;
    struct Flash {
        CardBox box;
        uint64_t since;
    };
    std::vector<Flash> flashes;
    struct Notice {
        std::string text;
        uint64_t since;
        int64_t lastsMs = kNoticeMs;
    };
    std::deque<Notice> notices;
    std::vector<std::string> undelivered;  // texts no message box could show
    KindTexts kindTexts;
    size_t kindsRead = 0;

    void Notify(const std::string& text)
    {
        std::cerr << "tesmar: " << text << '\n';
        notices.push_back({text, SDL_GetTicks64()});
        while (notices.size() > 3)
            notices.pop_front();
    }
};

}  // namespace

int RunWindowedGame(const std::string& resourcesDir, const std::optional<std::string>& documentsDir,
                    const std::optional<std::string>& tracePath)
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

    WindowSide side;
    side.settingsPath = SettingsPath();
    side.settings = LoadSettings(side.settingsPath);
    if (side.settings.fullscreen)
        window.SetFullscreen(true);

    TimerQueue timers;
    IniService ini(files);
    SdlMessageBoxes boxes;
    boxes.SetParent(window.Window());
    audio.SetVolume(side.settings.soundOn ? side.settings.volume : 0);
    SdlImageDecoder images;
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
    platform.images = &images;
    platform.trace = trace.get();
    platform.documentsDir = documentsDir ? documentsDir : UserDocumentsFolder();
    platform.executableDir = ExecutableFolder();

    RealClock clock(timers);
    clock.SetSpeed(side.settings.speed);
    SdlCursors cursors;
    CKivApp app(platform);
    CKivDlg& dlg = app.InitInstance();
    GameOverlay overlay(window.Sdl());

    auto record = [&](std::string_view op, const std::vector<TraceValue>& args) {
        if (trace)
            trace->Record(op, args, TraceNull{});
        if (traceFile)
            traceFile.flush();
    };
    auto saveSettings = [&]() {
        std::string why;
        if (!SaveSettings(side.settingsPath, side.settings, why))
            side.Notify(Translate("The settings could not be kept: ") + why);
    };
    auto run = [&](PlayerCommand command) {
        switch (command) {
        case PlayerCommand::None:
            break;
        case PlayerCommand::Pause:
        case PlayerCommand::Resume: {
            const bool paused = command == PlayerCommand::Pause;
            clock.Pause(paused);
            audio.PauseAll(paused);
            record("WindowPaused", {paused});
            break;
        }
        case PlayerCommand::ToggleSound:
            side.settings.soundOn = !side.settings.soundOn;
            audio.SetVolume(side.settings.soundOn ? side.settings.volume : 0);
            side.Notify(side.settings.soundOn ? Translate("Sound on") : Translate("Sound off (M turns it on)"));
            saveSettings();
            break;
        case PlayerCommand::ToggleFullscreen:
            side.settings.fullscreen = !window.Fullscreen();
            window.SetFullscreen(side.settings.fullscreen);
            saveSettings();
            break;
        case PlayerCommand::Screenshot:
            side.shotWanted = true;
            break;
        case PlayerCommand::CycleSpeed:
            clock.SetSpeed(clock.Speed() % RealClock::kSpeeds + 1);
            side.settings.speed = clock.Speed();
            record("WindowSpeed", {double(clock.Speed())});
            saveSettings();
            break;
        case PlayerCommand::Quit:
            side.quitAsked = true;
            break;
        }
    };
    auto pixelOf = [&](int x, int y, double& px, double& py) { window.PointToPixel(x, y, px, py); };
    auto currentView = [&]() {
        const ViewMapping m = window.Mapping(dlg.m_ctrlDraw.Scene());
        return ViewTransform::ForWindow(dlg.m_ctrlDraw.Scene(), m.drawableWidth, m.drawableHeight);
    };

    // The window's own handling of an event; true when the game must not see it.
    auto own = [&](const SDL_Event& event) -> bool {
        const std::string& contentError = boxes.ContentError();
        switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                side.hadFocus = true;
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && side.hadFocus)
                run(side.menu.FocusLost());
            return false;
        case SDL_KEYDOWN: {
            if (event.key.keysym.sym == SDLK_F4 && (event.key.keysym.mod & KMOD_ALT))
                return false;  // the window closes as the system would
            const PlayerKey key = KeyOf(event.key);
            if (!side.undelivered.empty() && (key == PlayerKey::Enter || key == PlayerKey::Escape)) {
                side.undelivered.erase(side.undelivered.begin());
                return true;
            }
            if (key == PlayerKey::Other && side.menu.Showing() != PauseMenu::Screen::Help)
                return side.menu.Paused() || !contentError.empty();
            if (key == PlayerKey::Escape && dlg.m_shovel.picked && !side.menu.Paused())
                return false;  // Esc puts the shovel back, and opens no menu
            if (event.key.repeat)
                return true;
            run(side.menu.Key(key));
            return true;
        }
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int ex = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
            const int ey = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
            double px = 0, py = 0;
            pixelOf(ex, ey, px, py);
            const ViewTransform view = currentView();
            side.pointerX = view.SceneX(px);
            side.pointerY = view.SceneY(py);
            side.pointerMovedAt = SDL_GetTicks64();
            const bool press = event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT;
            if (!contentError.empty() || !side.undelivered.empty()) {
                if (press && overlay::QuitButton(view).Contains(px, py)) {
                    if (!contentError.empty())
                        run(PlayerCommand::Quit);
                    else
                        side.undelivered.erase(side.undelivered.begin());
                }
                return true;
            }
            if (side.menu.Paused()) {
                const int n = int(PauseMenu::kItems.size());
                const int item = overlay::MenuItemAt(view, n, px, py);
                if (side.menu.Showing() == PauseMenu::Screen::Menu) {
                    if (press && item >= 0)
                        run(side.menu.ClickItem(item));
                } else if (press) {
                    run(side.menu.ClickElsewhere());
                }
                return true;  // no click reaches the game behind the overlay
            }
            if (press && ReadPlayFacts(dlg).playing && overlay::SpeedButton(view).Contains(px, py)) {
                run(PlayerCommand::CycleSpeed);
                return true;
            }
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                const int16_t button = event.button.button == SDL_BUTTON_LEFT ? 1 : event.button.button == SDL_BUTTON_RIGHT ? 2 : 4;
                const RefusalFacts refused = dlg.m_shovel.picked ? RefusalFacts{}
                                                                 : PredictRefusal(dlg, button, side.pointerX, side.pointerY);
                if (refused.why != Refusal::None) {
                    side.flashes.push_back({refused.where, SDL_GetTicks64()});
                    record("Refusal", {std::string(RefusalName(refused.why)), double(refused.where.x),
                                       double(refused.where.y)});
                    for (const SoundEntry& s : dlg.m_sounds)
                        if (s.group == kRefusalSoundGroup && s.key == RefusalSoundKey(refused.why) && s.sound >= 0) {
                            audio.Play(s.sound, false);
                            break;
                        }
                }
            }
            return false;
        }
        default:
            return false;
        }
    };

    // A per-user test.ini older than the pack's is what a modder trips over:
    // the start-up has said so on standard error; the window says it too, longer
    // than a passing notice.
    if (!dlg.m_strNotice.empty())
        side.notices.push_back({dlg.m_strNotice, SDL_GetTicks64(), 4 * kNoticeMs});

    bool open = true;
    bool dirty = true;
    uint64_t lastFrame = 0;
    uint64_t drawnVersion = ~uint64_t{0};
    bool picturesAhead = false;
    ViewMapping lastMapping;
    bool mappingRecorded = false;
    while (open && !side.quitAsked) {
        int64_t wait = clock.UntilNext();
        if (wait < 0 || wait > kLongestWaitMs)
            wait = kLongestWaitMs;
        if (dirty || dlg.m_ctrlDraw.Scene().shownVersion != drawnVersion || !side.flashes.empty() ||
            !side.notices.empty() || SDL_GetTicks64() - side.pointerMovedAt <= uint64_t(kTooltipLastsMs + kFrameMs))
            wait = std::min<int64_t>(wait, std::max<int64_t>(0, int64_t(lastFrame + kFrameMs - SDL_GetTicks64())));
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(wait))) {
            do {
                if (!own(event))
                    open = window.Dispatch(event, dlg) && open;
                dirty = true;
            } while (open && SDL_PollEvent(&event));
        }
        if (!open || side.quitAsked)
            break;
        const bool playingBefore = dlg.m_bPlaying;
        clock.FireDue([&dlg](int id) { dlg.OnTimer(id); });
        // Only a pass resumed from a save starts on a tick rather than on the
        // player's click of the start button: it starts paused, with the
        // notice, so the player is not thrown into a running pass.
        if (!playingBefore && dlg.m_bPlaying)
            run(side.menu.FocusLost());
        if (traceFile)
            traceFile.flush();  // so what watches the trace sees the game as it goes
        for (std::string& text : boxes.TakeUndelivered())
            side.undelivered.push_back(std::move(text));

        const SceneModel& scene = dlg.m_ctrlDraw.Scene();
        if (!scene.cursorPath.empty())
            cursors.Show(files.NativePath(scene.cursorPath));
        if (scene.shownVersion != drawnVersion)
            dirty = true;
        if (dlg.m_kinds.size() != side.kindsRead) {
            side.kindsRead = dlg.m_kinds.size();
            side.kindTexts = ReadKindTexts(ini, dlg.m_strIniPath);
        }
        const ViewMapping mapping = window.Mapping(scene);
        if (!mappingRecorded || !(mapping == lastMapping)) {
            record("ViewMapping", mapping.TraceArgs());
            lastMapping = mapping;
            mappingRecorded = true;
            dirty = true;
        }

        const uint64_t now = SDL_GetTicks64();
        std::erase_if(side.flashes, [now](const WindowSide::Flash& f) { return now - f.since > kFlashMs; });
        std::erase_if(side.notices, [now](const WindowSide::Notice& n) { return int64_t(now - n.since) > n.lastsMs; });
        const int64_t rested = int64_t(now - side.pointerMovedAt);
        const bool tooltipDue = rested <= kTooltipLastsMs + kFrameMs;
        const bool fading = !side.flashes.empty() || !side.notices.empty() || tooltipDue;
        if ((dirty || fading || side.shotWanted) && now - lastFrame >= kFrameMs) {
            window.Renderer().Draw(scene);
            drawnVersion = scene.shownVersion;
            const ViewTransform view = window.Renderer().View();

            OverlayContent content;
            const PlayFacts play = ReadPlayFacts(dlg);
            if (play.playing)
                content.hud = Translate("Pass") + " " + std::to_string(play.passNum) + "   " +
                              Translate("Enemies to come:") + " " + std::to_string(play.enemiesToCome);
            if (play.playing) {
                content.speedLabel = SpeedLabel(clock.Speed());
                content.speedUp = clock.Speed() > 1;
            }
            if (!side.menu.Paused() && rested >= kTooltipRestMs && rested <= kTooltipLastsMs)
                if (const auto card = CardUnder(dlg, side.kindTexts, side.pointerX, side.pointerY))
                    content.tooltip = OverlayTooltip{card->name, Translate("Price:") + " " + std::to_string(card->price),
                                                     card->about, card->box.x, card->box.y};
            for (const CardBox& b : UnplayableCards(dlg))
                content.dimmed.push_back({b.x, b.y, b.w, b.h, 1});
            for (const auto& f : side.flashes)
                content.flashes.push_back({f.box.x, f.box.y, f.box.w, f.box.h,
                                           1.0 - double(now - f.since) / kFlashMs});
            for (const auto& n : side.notices)
                content.notices.push_back(n.text);
            content.screen = side.menu.Showing();
            content.selected = side.menu.Selected();
            for (PauseMenu::Item item : PauseMenu::kItems)
                content.menuLabels.push_back(MenuLabel(item, side.settings.soundOn, window.Fullscreen()));
            if (content.screen == PauseMenu::Screen::Help)
                content.helpLines = HelpLines();
            if (!boxes.ContentError().empty()) {
                content.errorText = boxes.ContentError();
                content.button = Translate("Quit");
            } else if (!side.undelivered.empty()) {
                content.errorText = side.undelivered.front();
                content.button = Translate("OK");
            }
            overlay.Draw(view, mapping.drawableWidth, mapping.drawableHeight, content);

            if (side.shotWanted) {
                side.shotWanted = false;
                std::string why;
                const std::string folder = dlg.m_strDataDir.empty() ? "." : files.NativePath(dlg.m_strDataDir);
                const std::string path = SaveScreenshot(window.Sdl(), folder, why);
                if (path.empty()) {
                    side.Notify(Translate("No screenshot: ") + why);
                } else {
                    record("Screenshot", {path});
                    side.Notify(Translate("Screenshot saved to") + " " + path);
                }
            }
            SDL_RenderPresent(window.Sdl());
            lastFrame = now;
            dirty = false;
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
