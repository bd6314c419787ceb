/*
 * Decides for each SDL event whether the window uses it up or the game gets it. RouteOwnEvent
 * sends key presses to RouteKey and mouse events to RouteMouse, and both look at waiting messages
 * before the menu's screens. A menu choice or hotkey becomes a PlayerCommand, which
 * RunPlayerCommand carries out. The handlers share parts.side, which holds the menu, the waiting
 * messages, the current hint and the pointer's last place, so the order of the tests settles who
 * gets an input when several could.
 */
#include "main/WindowEvents.h"

#include <SDL.h>

#include "app/CKivDlg.h"
#include "main/AlmanacView.h"
#include "main/GameWindow.h"
#include "main/WindowHints.h"
#include "main/WindowSettings.h"
#include "main/WindowSide.h"
#include "platform/sdl/AlmanacLayout.h"
#include "platform/sdl/OverlayLayout.h"
#include "platform/sdl/RealClock.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlMessageBoxes.h"

namespace {

// Alt changes the result for the two Enter keys only. With any other key it is ignored, so Alt+P
// counts as P. Keys not listed come back as Other, which RouteKey mostly leaves to the game.
PlayerKey KeyOf(const SDL_KeyboardEvent& key)
{
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    switch (key.keysym.sym) {
    case SDLK_p: return PlayerKey::P;
    case SDLK_SPACE: return PlayerKey::Space;
    case SDLK_ESCAPE: return PlayerKey::Escape;
    case SDLK_UP: return PlayerKey::Up;
    case SDLK_DOWN: return PlayerKey::Down;
    case SDLK_LEFT: return PlayerKey::Left;
    case SDLK_RIGHT: return PlayerKey::Right;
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

// Built afresh for each event from the current drawable size, so hit tests still match after the
// window is resized or goes fullscreen.
ViewTransform WindowView(WindowParts& parts)
{
    const ViewMapping m = parts.window.Mapping(parts.dlg.m_ctrlDraw.Scene());
    return ViewTransform::ForWindow(parts.dlg.m_ctrlDraw.Scene(), m.drawableWidth, m.drawableHeight);
}

// The arrows move the almanac's choice through its grid; true when the key was one.
bool LeafAlmanac(WindowParts& parts, PlayerKey key)
{
    const int columns = overlay::AlmanacColumns(WindowView(parts));
    int step = 0;
    switch (key) {
    case PlayerKey::Left: step = -1; break;
    case PlayerKey::Right: step = 1; break;
    case PlayerKey::Up: step = -columns; break;
    case PlayerKey::Down: step = columns; break;
    default: return false;
    }
    const int count = AlmanacCount(parts);
    // The tiles are numbered row by row. With 4 columns and 10 tiles, Right from 7 goes to 8, the
    // start of the next row, while Down from 7 would be 11 and leaves the choice at 7. With no
    // tiles nothing moves.
    const int to = parts.side.almanacChosen + step;
    if (to >= 0 && to < count)
        parts.side.almanacChosen = to;
    // An arrow counts as handled even when the choice could not move, so the menu does not get it
    // as well.
    return true;
}

// True when the window used the key. The tests run from the most pressing to the least: closing
// the window, waiting messages, keys meant for the game, the almanac's arrows, then the menu.
bool RouteKey(WindowParts& parts, const SDL_KeyboardEvent& event)
{
    WindowSide& side = parts.side;
    if (event.keysym.sym == SDLK_F4 && (event.keysym.mod & KMOD_ALT))
        return false;  // the window closes as the system would
    const PlayerKey key = KeyOf(event);
    // One press removes one message, the oldest, which is the one BuildOverlay shows. Other keys
    // go on to the tests below while a message waits.
    if (!side.undelivered.empty() && (key == PlayerKey::Enter || key == PlayerKey::Escape)) {
        side.undelivered.erase(side.undelivered.begin());
        return true;
    }
    const PauseMenu::Screen screen = side.menu.Showing();
    // Keys without a meaning here go to the game, except while paused or on the content error
    // page. The help and almanac screens let them through to the menu, since any key closes the
    // help page.
    if (key == PlayerKey::Other && screen != PauseMenu::Screen::Help && screen != PauseMenu::Screen::Almanac)
        return side.menu.Paused() || !parts.boxes.ContentError().empty();
    if (key == PlayerKey::Escape && parts.dlg.m_state.m_shovel.picked && !side.menu.Paused())
        return false;  // the game's Esc puts the shovel back, and no menu opens
    // This comes before the repeat test, so holding an arrow down keeps moving through the
    // almanac.
    if (screen == PauseMenu::Screen::Almanac && LeafAlmanac(parts, key))
        return true;
    // Repeats of a held key are swallowed; otherwise holding P would pause and resume over and
    // over.
    if (event.repeat)
        return true;
    RunPlayerCommand(parts, side.menu.Key(key));
    return true;
}

bool RouteMouse(WindowParts& parts, const SDL_Event& event)
{
    WindowSide& side = parts.side;
    // SDL_Event is a union, and motion and button events keep their coordinates in different
    // members, so the type decides which may be read.
    const int ex = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
    const int ey = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
    double px = 0, py = 0;
    parts.window.PointToPixel(ex, ey, px, py);
    const ViewTransform view = WindowView(parts);
    // The pointer is stored before any early return, so the tooltip follows it whichever branch
    // takes the event. Clicks and releases also restart the rest time BuildOverlay measures. The
    // overlay's boxes are tested in pixels (px, py), the scene's cards in scene units.
    side.pointerX = view.SceneX(px);
    side.pointerY = view.SceneY(py);
    side.pointerMovedAt = SDL_GetTicks64();
    const bool press = event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT;
    const std::string& contentError = parts.boxes.ContentError();
    if (!contentError.empty() || !side.undelivered.empty()) {
        // Both pages share this button. A content error takes precedence and quits; otherwise the
        // click removes the oldest message. This matches the order in which BuildOverlay fills the
        // page.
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
            // A negative item means the pointer is on no menu entry, and such a press does
            // nothing.
            if (press && item >= 0)
                RunPlayerCommand(parts, side.menu.ClickItem(item));
        } else if (side.menu.Showing() == PauseMenu::Screen::Almanac) {
            if (press && overlay::AlmanacClose(view).Contains(px, py)) {
                RunPlayerCommand(parts, side.menu.CloseAlmanac());
            } else if (press) {
                const int tile = overlay::AlmanacTileAt(view, AlmanacCount(parts), px, py);
                if (tile >= 0)
                    side.almanacChosen = tile;
            }
        } else if (press) {
            RunPlayerCommand(parts, side.menu.ClickElsewhere());
        }
        return true;  // no click reaches the game behind the overlay
    }
    // The hint is tested before the buttons, so a click where they overlap only hides the hint.
    if (press && side.hint && overlay::HintBox(view, side.hint->x, side.hint->y, side.hint->halfW, side.hint->halfH).Contains(px, py)) {
        DismissHint(parts);
        return true;
    }
    // The condition that shows the button is repeated here, so a hidden button takes no clicks.
    if (press && AlmanacButtonShown(parts.dlg) && overlay::AlmanacButton(view).Contains(px, py)) {
        RunPlayerCommand(parts, side.menu.OpenAlmanac());
        return true;
    }
    if (press && ReadPlayFacts(parts.dlg).playing && overlay::SpeedButton(view).Contains(px, py)) {
        RunPlayerCommand(parts, PlayerCommand::CycleSpeed);
        return true;
    }
    // Outside the pages and menu only left presses on these controls are used up. Movements,
    // releases and other buttons go on to the game.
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
        // Clock and sound change together, so the sound does not run on while game time stands
        // still. The recorded value is true for a pause and false for a resume.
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
    case PlayerCommand::NextDifficulty:
        NextDifficultySetting(parts);
        break;
    case PlayerCommand::NextLanguage:
        NextLanguage(parts);
        break;
    case PlayerCommand::Screenshot:
        // Screenshot and Quit only raise a flag here; nothing is captured or closed while the
        // event is being handled.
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
        // A focus loss counts only after focus was gained once, so a window that starts in the
        // background does not act on it. Window events return false either way and still reach the
        // game.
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
