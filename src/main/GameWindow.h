#pragma once
// The game's window: borderless and covering the desktop's work area from its
// top-left corner, like the dialog it stands for (a plain resizable window when
// the work area cannot be had). It turns the window's events into the calls a
// dialog receives: control mouse events in scene units, keyboard and wheel
// messages through the message filter, and the close request.

#include <memory>
#include <string>

#include "platform/sdl/SceneRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
class CKivDlg;
struct WindowMessage;

class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False with `error` set when no window can be opened.
    bool Open(const std::string& title, std::string& error);
    SDL_Window* Window() const { return m_window; }
    SceneRenderer& Renderer() { return *m_scene; }

    // Hands one event to the dialog. Returns false when the event asks the
    // window to close (close button, Alt+F4, end of the session).
    bool Dispatch(const SDL_Event& event, CKivDlg& dlg);

private:
    void Mouse(const SDL_Event& event, CKivDlg& dlg);
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SceneRenderer> m_scene;
};

// The window message a key press stands for (virtual-key codes of the game);
// false for keys the game never sees.
bool KeyMessage(int sdlKey, bool ctrl, WindowMessage& msg);
