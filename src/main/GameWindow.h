#pragma once
// The game's window: borderless and covering the desktop's work area from its
// top-left corner, like the dialog it stands for (a plain resizable window when
// the work area cannot be had), or, by the player's choice, a framed window
// they move and resize. It turns the window's events into the inputs a
// dialog receives: control mouse events in scene units, keyboard and wheel
// messages for the message filter, and the close request.

#include <memory>
#include <optional>
#include <string>

#include "main/GameInput.h"

#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Settings.h"
#include "platform/sdl/ViewMapping.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct WindowMessage;
struct SceneModel;

class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False with `error` set when no window can be opened.
    bool Open(const std::string& title, std::string& error);
    SDL_Window* Window() const { return m_window; }
    SDL_Renderer* Sdl() const { return m_renderer; }
    SceneRenderer& Renderer() { return *m_scene; }

    // Desktop fullscreen on or off (off: the window as it was opened).
    void SetFullscreen(bool on);
    bool Fullscreen() const;
    // A normal window with a frame, moved and resized by the player, opened at
    // `place` (pulled onto a display when no display shows it); or, off, the
    // borderless window over the work area it opens as.
    void SetFramed(bool framed, const Settings::Frame& place);
    // Where the window is now, on the desktop.
    Settings::Frame Place() const;
    // Where the scene lands in the window now.
    ViewMapping Mapping(const SceneModel& scene) const;
    // A position of an event (screen points) in drawable pixels.
    void PointToPixel(int x, int y, double& px, double& py) const;

    // The input an event stands for, in the scene as it is shown now (none
    // for an event the game never sees). Returns false when the event asks
    // the window to close (close button, Alt+F4, end of the session).
    bool Translate(const SDL_Event& event, const SceneModel& scene, std::optional<GameInput>& input) const;

private:
    GameInput Mouse(const SDL_Event& event, const SceneModel& scene) const;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SceneRenderer> m_scene;
};

// The window message a key press stands for (virtual-key codes of the game);
// false for keys the game never sees.
bool KeyMessage(int sdlKey, bool ctrl, WindowMessage& msg);
