#include "app/CKivDlg.h"

#include <iostream>

#include "data/TestIni.h"
#include "flow/MainTick.h"
#include "flow/Opening.h"
#include "flow/ResultSequences.h"
#include "flow/Visitor.h"
#include "input/MouseInput.h"
#include "platform/MessageBoxes.h"
#include "platform/Timers.h"
#include "platform/Trace.h"
#include "sound/MusicManager.h"

CKivDlg::CKivDlg(const Platform& platform)
    : m_rng(5489u), m_platform(platform)
{
    m_selectionBar.owner = this;
    m_collectionPanel.owner = this;
    m_selectionBar.hoverIndex = -1;
    m_collectionPanel.hoverIndex = -1;
    m_ctrlDraw.Attach(m_platform.images, m_platform.files, m_platform.trace);
    // Aimed straight along its lane before the pointer ever turns it, so a
    // seed fired before the first aim flies instead of standing still.
    m_cannon.vector[0] = 1;
}

CKivDlg::~CKivDlg() = default;

void CKivDlg::SetTimer(int id, int ms)
{
    if (m_platform.trace)
        m_platform.trace->Record("SetTimer", {int64_t{id}, int64_t{ms}}, TraceNull{});
    m_platform.timers->SetTimer(id, ms);
}

void CKivDlg::KillTimer(int id)
{
    if (m_platform.trace)
        m_platform.trace->Record("KillTimer", {int64_t{id}}, TraceNull{});
    m_platform.timers->KillTimer(id);
}

void CKivDlg::MessageBox(const std::string& text)
{
    if (m_platform.trace)
        m_platform.trace->Record("MessageBox", {text}, TraceNull{});
    if (m_platform.boxes)
        m_platform.boxes->Show(text);
}

void CKivDlg::OnTimer(int id)
{
    if (m_platform.trace)
        m_platform.trace->Record("OnTimer", {int64_t{id}}, TraceNull{});
    // A malformed value in the data leaves the routine that met it; the player
    // is told, with enough detail for a modder to find the line.
    try {
        switch (id) {
        case 3: FinaleTick(*this); break;
        case 4: FailureTick(*this); break;
        case 5: OpeningTick(*this); break;
        case 6: VisitorTick(*this); break;
        case 7: MainTick(*this); break;
        default: break;  // timer 2 and strangers: nothing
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
        if (msg.key == 0x0D || msg.key == 0x1B || msg.key == 0x2E)
            return true;
        const int low = msg.key & 0xFF;
        if ((low == 'Z' || low == 'Y') && msg.ctrl)
            return true;
    }
    return false;
}

void CKivDlg::OnMouseMoveCtrl(int16_t, int16_t, int32_t, int32_t, double sx, double sy, double)
{
    MouseMove(*this, sx, sy);
}

void CKivDlg::OnMouseDownCtrl(int16_t button, int16_t, int32_t, int32_t, double sx, double sy, double)
{
    MouseDown(*this, button, sx, sy);
}

void CKivDlg::OnMouseUpCtrl(int16_t button, int16_t, int32_t, int32_t, double sx, double sy, double)
{
    MouseUp(*this, button, sx, sy);
}
