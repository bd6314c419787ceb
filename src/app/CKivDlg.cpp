/*
 * Builds the dialog's members, names the routine for a lost pass and forwards each event to the
 * subsystem routine that handles it. A timer tick is matched by its id to one flow routine, and a
 * mouse event is cut down to the position, plus the button for presses and releases. They all work
 * on the same m_context, so one event's changes are what the next one finds.
 */
#include "app/CKivDlg.h"

#include <iostream>

#include "data/TestIni.h"
#include "field/Shovel.h"
#include "flow/MainTick.h"
#include "flow/Opening.h"
#include "flow/ResultSequences.h"
#include "flow/SpawnSchedule.h"
#include "flow/Visitor.h"
#include "game/Ids.h"
#include "input/MouseInput.h"
#include "platform/Trace.h"

// Members are built in the order the class declares them, whatever the order here: m_platform must
// stay declared before m_soundTable, and that before m_context, because each is built from the
// earlier ones.
CKivDlg::CKivDlg(const Platform& platform)
    : m_platform(platform),
      m_soundTable{m_state.m_sounds, m_pMusic, m_platform.audio, m_platform.files, m_platform.boxes, m_platform.trace},
      m_context{m_state, m_ctrlDraw, m_soundTable, m_platform, GameHooks{}}
{
    // The loss starts in the middle of a creature's step.
    m_context.hooks.passLost = OnPassLost;
    m_ctrlDraw.Attach(m_platform.images, m_platform.files, m_platform.trace);
}

CKivDlg::~CKivDlg() = default;

void CKivDlg::SetTimer(int id, int ms)
{
    m_context.SetTimer(id, ms);
}

void CKivDlg::KillTimer(int id)
{
    m_context.KillTimer(id);
}

void CKivDlg::MessageBox(const std::string& text)
{
    m_context.MessageBox(text);
}

void CKivDlg::OnTimer(int id)
{
    if (m_platform.trace)
        m_platform.trace->Record("OnTimer", {int64_t{id}}, TraceNull{});
    // A malformed value in the data leaves the routine that met it; the player
    // is told, with enough detail for a modder to find the line.
    try {
        switch (id) {
        case timer::kFinale: FinaleTick(m_context); break;
        case timer::kFailure: FailureTick(m_context); break;
        case timer::kOpening: OpeningTick(m_context); break;
        case timer::kVisitor: VisitorTick(m_context); break;
        case timer::kMain: MainTick(m_context); break;
        default: break;  // the start-up timer and strangers: nothing
        }
    } catch (const InvalidArgument& e) {
        std::cerr << "tesmar: " << e.what() << '\n';
        MessageBox(std::string(kInvalidArgumentText) + "\n" + e.what());
    }
}

bool CKivDlg::PreTranslateMessage(const WindowMessage& msg)
{
    if (msg.kind == WindowMessage::Kind::Wheel) {
        m_ctrlDraw.NotifyWheel();
        return false;
    }
    if (msg.kind == WindowMessage::Kind::KeyDown) {
        // Escape first puts the shovel down, then falls into the test below that swallows it.
        if (msg.key == 0x1B)
            HoldShovel(m_context, false);
        if (msg.key == 0x0D || msg.key == 0x1B || msg.key == 0x2E)
            return true;
        // Only the low byte is compared, so 0x15A counts as 0x5A, which is 'Z'.
        const int low = msg.key & 0xFF;
        if ((low == 'Z' || low == 'Y') && msg.ctrl)
            return true;
    }
    return false;
}

void CKivDlg::OnMouseMoveCtrl(int16_t, int16_t, int32_t, int32_t, double sx, double sy, double)
{
    MouseMove(m_context, sx, sy);
}

PressRefusal CKivDlg::OnMouseDownCtrl(int16_t button, int16_t, int32_t, int32_t, double sx, double sy, double)
{
    return MouseDown(m_context, button, sx, sy);
}

void CKivDlg::OnMouseUpCtrl(int16_t button, int16_t, int32_t, int32_t, double sx, double sy, double)
{
    MouseUp(m_context, button, sx, sy);
}
