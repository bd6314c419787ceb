#include "main/WindowEvents.h"

#include <SDL.h>

#include "app/CKivDlg.h"
#include "main/GameFacts.h"
#include "main/GameWindow.h"
#include "main/WindowSettings.h"
#include "main/WindowSide.h"
#include "platform/sdl/OverlayLayout.h"
#include "platform/sdl/RealClock.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlMessageBoxes.h"

namespace {

// The refusal sounds of the content pack: group 20000, one key per reason.
constexpr int32_t kRefusalSoundGroup = 20000;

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
    case Refusal::TakenCell: return "taken cell";  // not shown: the trace's word
    case Refusal::OutsideColumns: return "outside the columns";  // not shown
    case Refusal::None: break;
    }
    return "";
}

// The red sign, the record and the sound of a press the game is about to refuse.
void SignRefusal(WindowParts& parts, int16_t button)
{
    // A press with the shovel picked up digs or puts it back: nothing to refuse.
    if (parts.dlg.m_shovel.picked)
        return;
    const RefusalFacts refused = PredictRefusal(parts.dlg, button, parts.side.pointerX, parts.side.pointerY);
    if (refused.why == Refusal::None)
        return;
    parts.side.flashes.push_back({refused.where, SDL_GetTicks64()});
    parts.record("Refusal",
                 {std::string(RefusalName(refused.why)), double(refused.where.x), double(refused.where.y)});
    for (const SoundEntry& s : parts.dlg.m_sounds)
        if (s.group == kRefusalSoundGroup && s.key == RefusalSoundKey(refused.why) && s.sound >= 0) {
            parts.audio.Play(s.sound, false);
            break;
        }
}

bool RouteKey(WindowParts& parts, const SDL_KeyboardEvent& event)
{
    WindowSide& side = parts.side;
    if (event.keysym.sym == SDLK_F4 && (event.keysym.mod & KMOD_ALT))
        return false;  // the window closes as the system would
    const PlayerKey key = KeyOf(event);
    if (!side.undelivered.empty() && (key == PlayerKey::Enter || key == PlayerKey::Escape)) {
        side.undelivered.erase(side.undelivered.begin());
        return true;
    }
    if (key == PlayerKey::Other && side.menu.Showing() != PauseMenu::Screen::Help)
        return side.menu.Paused() || !parts.boxes.ContentError().empty();
    if (key == PlayerKey::Escape && parts.dlg.m_shovel.picked && !side.menu.Paused())
        return false;  // the game's Esc puts the shovel back, and no menu opens
    if (event.repeat)
        return true;
    RunPlayerCommand(parts, side.menu.Key(key));
    return true;
}

bool RouteMouse(WindowParts& parts, const SDL_Event& event)
{
    WindowSide& side = parts.side;
    const int ex = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
    const int ey = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
    double px = 0, py = 0;
    parts.window.PointToPixel(ex, ey, px, py);
    const ViewMapping m = parts.window.Mapping(parts.dlg.m_ctrlDraw.Scene());
    const ViewTransform view = ViewTransform::ForWindow(parts.dlg.m_ctrlDraw.Scene(), m.drawableWidth, m.drawableHeight);
    side.pointerX = view.SceneX(px);
    side.pointerY = view.SceneY(py);
    side.pointerMovedAt = SDL_GetTicks64();
    const bool press = event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT;
    const std::string& contentError = parts.boxes.ContentError();
    if (!contentError.empty() || !side.undelivered.empty()) {
        if (press && overlay::QuitButton(view).Contains(px, py)) {
            if (!contentError.empty())
                RunPlayerCommand(parts, PlayerCommand::Quit);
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
                RunPlayerCommand(parts, side.menu.ClickItem(item));
        } else if (press) {
            RunPlayerCommand(parts, side.menu.ClickElsewhere());
        }
        return true;  // no click reaches the game behind the overlay
    }
    if (press && ReadPlayFacts(parts.dlg).playing && overlay::SpeedButton(view).Contains(px, py)) {
        RunPlayerCommand(parts, PlayerCommand::CycleSpeed);
        return true;
    }
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        const int16_t button = event.button.button == SDL_BUTTON_LEFT    ? 1
                               : event.button.button == SDL_BUTTON_RIGHT ? 2
                                                                         : 4;
        SignRefusal(parts, button);
    }
    return false;
}

}  // namespace

void RunPlayerCommand(WindowParts& parts, PlayerCommand command)
{
    switch (command) {
    case PlayerCommand::None:
        break;
    case PlayerCommand::Pause:
    case PlayerCommand::Resume: {
        const bool paused = command == PlayerCommand::Pause;
        parts.clock.Pause(paused);
        parts.audio.PauseAll(paused);
        parts.record("WindowPaused", {paused});
        break;
    }
    case PlayerCommand::ToggleSound:
        ToggleSound(parts);
        break;
    case PlayerCommand::ToggleFullscreen:
        ToggleFullscreen(parts);
        break;
    case PlayerCommand::NextLanguage:
        NextLanguage(parts);
        break;
    case PlayerCommand::Screenshot:
        parts.side.shotWanted = true;
        break;
    case PlayerCommand::CycleSpeed:
        CycleSpeed(parts);
        break;
    case PlayerCommand::Quit:
        parts.side.quitAsked = true;
        break;
    }
}

bool RouteOwnEvent(WindowParts& parts, const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            parts.side.hadFocus = true;
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && parts.side.hadFocus)
            RunPlayerCommand(parts, parts.side.menu.FocusLost());
        return false;
    case SDL_KEYDOWN:
        return RouteKey(parts, event.key);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return RouteMouse(parts, event);
    default:
        return false;
    }
}
