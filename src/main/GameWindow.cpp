/*
 * Owns the SDL window, its renderer and the scene renderer drawn through it, and turns SDL events
 * into game inputs. Open has to succeed before the scene renderer, the mapping or the translation
 * of mouse events is used. A mouse event goes from Translate to Mouse, which scales its screen
 * point to drawable pixels and then applies the scene's view transform; a key goes through
 * KeyMessage. The view is worked out anew for each event, so a resize between two events needs no
 * notice here.
 */
#include "main/GameWindow.h"

#include <SDL.h>

#include <utility>
#include <vector>

#include "app/CKivDlg.h"
#include "platform/sdl/WindowPlacement.h"

GameWindow::~GameWindow()
{
    // Torn down in the reverse of the order Open builds: the scene renderer works on m_renderer,
    // and m_renderer belongs to the window.
    m_scene.reset();
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_window)
        SDL_DestroyWindow(m_window);
}

bool GameWindow::Open(const std::string& title, std::string& error)
{
    // SDL applies this hint when a texture is created, so it is set before there is a renderer to
    // make one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) == 0 && area.w > 0 && area.h > 0) {
        // Placed at (0, 0), not at the work area's corner, with the work area's size.
        m_window = SDL_CreateWindow(title.c_str(), 0, 0, area.w, area.h,
                                    SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    // Reached when the work area is unknown or empty, and also when creating the borderless window
    // failed.
    if (!m_window)
        m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        error = SDL_GetError();
        return false;
    }
    // The software renderer draws into the window's own surface; without this
    // hint SDL would start OpenGL just to show that surface.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    m_renderer = SDL_CreateRenderer(m_window, -1, 0);
    if (!m_renderer) {
        // The default driver gave no renderer, so the software one is tried before giving up. It
        // needs the same hint as above, because it too shows the window's surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) {
        error = SDL_GetError();
        return false;
    }
    SDL_RaiseWindow(m_window);
    // Made last, once the renderer is certain: Renderer() dereferences this pointer, so it may be
    // called only after Open has returned true.
    m_scene = std::make_unique<SceneRenderer>(m_renderer);
    return true;
}

// Letters and digits are mapped by their distance from the first of their run, so SDLK_c gives 'A'
// + 2 = 0x43. The message is reset before the key is looked at: after a false return it holds a
// KeyDown without a usable key, and the caller must drop it.
bool KeyMessage(int sdlKey, bool ctrl, WindowMessage& msg)
{
    msg = WindowMessage{};
    msg.kind = WindowMessage::Kind::KeyDown;
    msg.ctrl = ctrl;
    if (sdlKey == SDLK_RETURN || sdlKey == SDLK_KP_ENTER)
        msg.key = 0x0D;
    else if (sdlKey == SDLK_ESCAPE)
        msg.key = 0x1B;
    else if (sdlKey == SDLK_DELETE)
        msg.key = 0x2E;
    else if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        msg.key = 'A' + (sdlKey - SDLK_a);
    else if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
        msg.key = '0' + (sdlKey - SDLK_0);
    else if (sdlKey == SDLK_SPACE)
        msg.key = 0x20;
    else
        return false;
    return true;
}

void GameWindow::SetFullscreen(bool on)
{
    // The desktop variant keeps the display's resolution and stretches the window over it; 0 goes
    // back to a window.
    if (m_window)
        SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GameWindow::SetFramed(bool framed, const Settings::Frame& place)
{
    if (!m_window)
        return;
    // Displays that report no usable area are left out, so the list can be empty and front() is
    // the first display that did report one.
    std::vector<Settings::Frame> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(i, &area) == 0 && area.w > 0 && area.h > 0)
            displays.push_back({area.x, area.y, area.w, area.h});
    }
    if (!framed) {
        // As it opens: over the first display's work area, placed at (0, 0).
        SDL_SetWindowBordered(m_window, SDL_FALSE);
        SDL_SetWindowResizable(m_window, SDL_FALSE);
        if (!displays.empty()) {
            SDL_SetWindowSize(m_window, displays.front().w, displays.front().h);
            SDL_SetWindowPosition(m_window, 0, 0);
        }
        return;
    }
    const Settings::Frame at = KeepOnScreen(place, displays);
    SDL_SetWindowBordered(m_window, SDL_TRUE);
    SDL_SetWindowResizable(m_window, SDL_TRUE);
    // Set before the size, so that SDL raises a smaller size to this minimum: 200 by 100 becomes
    // 320 by 200.
    SDL_SetWindowMinimumSize(m_window, 320, 200);
    // A place without a size changes only the frame; the window stays where it is and as large as
    // it is.
    if (at.w > 0 && at.h > 0) {
        SDL_SetWindowSize(m_window, at.w, at.h);
        SDL_SetWindowPosition(m_window, at.x, at.y);
    }
}

Settings::Frame GameWindow::Place() const
{
    // Without a window the default Frame is returned. Otherwise these are SDL's screen
    // coordinates, the same units SetFramed takes, so the result can be handed back to it later.
    Settings::Frame f;
    if (m_window) {
        SDL_GetWindowPosition(m_window, &f.x, &f.y);
        SDL_GetWindowSize(m_window, &f.w, &f.h);
    }
    return f;
}

bool GameWindow::Fullscreen() const
{
    // The desktop flag is made of several bits, one of them shared with plain fullscreen, so the
    // whole mask is compared; a test for non-zero would take either mode for this one.
    return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

ViewMapping GameWindow::Mapping(const SceneModel& scene) const
{
    // Both sizes are needed: the transform is laid out in drawable pixels, while the window's size
    // is in screen points.
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    SDL_GetRendererOutputSize(m_renderer, &dw, &dh);
    return ViewMapping::Of(ViewTransform::ForWindow(scene, dw, dh), ViewTransform::Shown(scene), ww, wh, dw, dh);
}

void GameWindow::PointToPixel(int x, int y, double& px, double& py) const
{
    // Events come in screen points; on a hi-DPI screen the drawable has more pixels.
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    SDL_GetRendererOutputSize(m_renderer, &dw, &dh);
    // With a window 1000 points wide and a drawable of 2000 pixels, x = 300 becomes 600. When
    // either size is zero the coordinate passes through unscaled, which also avoids a division by
    // zero.
    px = ww > 0 && dw > 0 ? x * double(dw) / ww : x;
    py = wh > 0 && dh > 0 ? y * double(dh) / wh : y;
}

GameInput GameWindow::Mouse(const SDL_Event& event, const SceneModel& sceneModel) const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    // Built from the drawable's size, so it accepts pixels only; place() converts the event's
    // points before asking it.
    const ViewTransform view = ViewTransform::ForWindow(sceneModel, w, h);
    GameInput input;
    auto place = [&](int x, int y) {
        double px = 0, py = 0;
        PointToPixel(x, y, px, py);
        input.x = view.SceneX(px);
        input.y = view.SceneY(py);
        input.pointX = x;
        input.pointY = y;
    };
    const SDL_Keymod mod = SDL_GetModState();
    // Bits are added up: Shift 1, Ctrl 2, Alt 4, so Shift with Alt gives 5.
    input.shift = static_cast<int16_t>(((mod & KMOD_SHIFT) ? 1 : 0) | ((mod & KMOD_CTRL) ? 2 : 0) |
                                       ((mod & KMOD_ALT) ? 4 : 0));
    auto buttonCode = [](int sdlButton) -> int16_t {
        return sdlButton == SDL_BUTTON_LEFT ? 1 : sdlButton == SDL_BUTTON_RIGHT ? 2 : 4;
    };
    if (event.type == SDL_MOUSEMOTION) {
        const Uint32 held = event.motion.state;
        input.kind = GameInput::Kind::Move;
        // Also a sum of bits, 3 when left and right are both held. Other buttons are not counted
        // here, unlike in buttonCode, where they give 4.
        input.held = static_cast<int16_t>(((held & SDL_BUTTON_LMASK) ? 1 : 0) | ((held & SDL_BUTTON_RMASK) ? 2 : 0));
        place(event.motion.x, event.motion.y);
    } else {
        // Translate passes only motion, button down and button up, so whatever is not a press here
        // is a release.
        input.kind = event.type == SDL_MOUSEBUTTONDOWN ? GameInput::Kind::Press : GameInput::Kind::Release;
        input.button = buttonCode(event.button.button);
        place(event.button.x, event.button.y);
    }
    return input;
}

bool GameWindow::Translate(const SDL_Event& event, const SceneModel& scene, std::optional<GameInput>& input) const
{
    // Cleared first, so each path that sets nothing reports no input, whatever the caller's
    // variable held before.
    input.reset();
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        return event.window.event != SDL_WINDOWEVENT_CLOSE;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        input = Mouse(event, scene);
        return true;
    case SDL_MOUSEWHEEL:
        // Neither direction nor distance is kept; the input says only that the wheel turned.
        input = GameInput{};
        input->kind = GameInput::Kind::Wheel;
        return true;
    case SDL_KEYDOWN: {
        const SDL_Keycode sym = event.key.keysym.sym;
        const Uint16 mod = event.key.keysym.mod;
        // The borderless window has no close button; Alt+F4 closes it as the system would.
        if (sym == SDLK_F4 && (mod & KMOD_ALT))
            return false;
        // A key KeyMessage rejects leaves the input empty but still returns true, since false
        // would close the window.
        WindowMessage msg;
        if (KeyMessage(sym, (mod & KMOD_CTRL) != 0, msg)) {
            input = GameInput{};
            input->kind = GameInput::Kind::Key;
            input->key = msg.key;
            input->ctrl = msg.ctrl;
        }
        // Whatever the filter lets through has no effect of its own: the
        // dialog has no keyboard commands, so no key can close it.
        return true;
    }
    default:
        return true;
    }
}
