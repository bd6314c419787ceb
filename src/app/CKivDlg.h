#pragma once
// The main dialog: it owns the game state for the life of the process, with
// the drawing control and the sound system beside it, and receives every timer
// tick and mouse event. Behaviour lives in the routines of the subsystem
// folders; this class holds the state and wires the events to them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "draw/CTesmarctrl1.h"
#include "game/GameContext.h"
#include "game/GameState.h"
#include "input/PressRefusal.h"
#include "platform/Platform.h"
#include "sound/MusicManager.h"
#include "sound/SoundTable.h"

// A keyboard or wheel message on its way to the dialog.
struct WindowMessage {
    enum class Kind { KeyDown, Wheel, Other };
    Kind kind = Kind::Other;
    int key = 0;         // virtual-key code: 0x0D Enter, 0x1B Escape, 0x2E Delete, 'A'..'Z'
    bool ctrl = false;
};

class CKivDlg {
public:
    explicit CKivDlg(const Platform& platform);
    ~CKivDlg();
    CKivDlg(const CKivDlg&) = delete;
    CKivDlg& operator=(const CKivDlg&) = delete;

    // Window messages and events (the wiring of the dialog).
    // `sceneReady`, when given, is called once the view and the backdrop are
    // set, before the sounds load: nothing after it changes what is drawn
    // until the first timer, so a window can show its first frame there.
    bool OnInitDialog(const std::function<void()>& sceneReady = {});
    void OnDestroy();
    void OnTimer(int id);
    // True when the message was swallowed or handed on without the dialog's
    // own keyboard processing (so it can never close the dialog).
    bool PreTranslateMessage(const WindowMessage& msg);
    void OnMouseMoveCtrl(int16_t button, int16_t shift, int32_t x, int32_t y, double sx, double sy, double sz);
    // Says why, when the game refused the press.
    PressRefusal OnMouseDownCtrl(int16_t button, int16_t shift, int32_t x, int32_t y, double sx, double sy, double sz);
    void OnMouseUpCtrl(int16_t button, int16_t shift, int32_t x, int32_t y, double sx, double sy, double sz);

    // Platform calls, traced.
    void SetTimer(int id, int ms);
    void KillTimer(int id);
    void MessageBox(const std::string& text);
    const Platform& platform() const { return m_platform; }

    // The context handed to every routine: a dialog can stand wherever a
    // routine asks for one.
    GameContext& Context() { return m_context; }
    const GameContext& Context() const { return m_context; }
    operator GameContext&() { return m_context; }
    operator const GameContext&() const { return m_context; }
    operator SoundTable&() { return m_soundTable; }

    // The game's state; the context hands it to every routine.
    GameState m_state;
    // Beside the state: the drawing control and the sound system.
    CTesmarctrl1 m_ctrlDraw;
    std::unique_ptr<MusicManager> m_pMusic;

private:
    Platform m_platform;
    SoundTable m_soundTable;
    GameContext m_context;
};
