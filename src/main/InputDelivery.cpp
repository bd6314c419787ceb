/*
 * Turns one GameInput into the matching CKivDlg call, once the recorder, if there is one, has
 * written it; an input the press guard holds back therefore never enters a recording. The player's
 * input goes through the guard first, while DeliverInput skips that check. What the dialog says of
 * a press goes back to the guard, which judges the player's next press by it, and a refusal also
 * adds a timed flash, a trace record and a sound.
 */
#include "main/InputDelivery.h"

#include <SDL.h>

#include "app/CKivDlg.h"
#include "input/PressRefusal.h"
#include "main/GameInput.h"
#include "main/SessionRecorder.h"
#include "main/WindowSide.h"
#include "platform/sdl/PlayerTexts.h"
#include "sound/SoundTable.h"

namespace {

// The reason as the window's trace names it.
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

void ShowRefusal(WindowParts& parts, const PressRefusal& refused)
{
    if (refused.why == Refusal::None)
        return;
    parts.side.flashes.push_back({CardBox{refused.x, refused.y, refused.w, refused.h}, SDL_GetTicks64()});
    parts.record("Refusal", {std::string(RefusalName(refused.why)), double(refused.x), double(refused.y)});
    PlaySoundEntry(parts.dlg, kRefusalSoundGroup, RefusalSoundKey(refused.why), false);
}

}  // namespace

void DeliverPlayerInput(WindowParts& parts, const GameInput& in)
{
    if (!parts.side.pressGuard.Hold(parts.dlg.m_state, in)) {
        DeliverInput(parts, in);
        return;
    }
    // A held release ends here without a sign; the press before it has already shown the flash and
    // the notice.
    if (in.kind != GameInput::Kind::Press)
        return;
    // The guard holds presses only in column 0 with y between 0 and 2, so y alone picks the cell:
    // 0.4 marks row 0, 1.3 marks row 1.
    parts.side.flashes.push_back({CardBox{0, in.y < 1 ? 0.0f : 1.0f, 1, 1}, SDL_GetTicks64()});
    parts.side.Notify(TR("The card was dropped: pick it again to place it."));
}

void DeliverInput(WindowParts& parts, const GameInput& in)
{
    if (parts.recorder)
        parts.recorder->Input(in);
    CKivDlg& dlg = parts.dlg;
    switch (in.kind) {
    case GameInput::Kind::Move:
        parts.side.pointerX = in.x;
        parts.side.pointerY = in.y;
        dlg.OnMouseMoveCtrl(in.held, in.shift, in.pointX, in.pointY, in.x, in.y, 0.0);
        break;
    case GameInput::Kind::Press: {
        const PressRefusal refused = dlg.OnMouseDownCtrl(in.button, in.shift, in.pointX, in.pointY, in.x, in.y, 0.0);
        // Told of accepted presses too: None clears a drop remembered from an earlier one.
        parts.side.pressGuard.Delivered(refused.why);
        ShowRefusal(parts, refused);
        break;
    }
    case GameInput::Kind::Release:
        dlg.OnMouseUpCtrl(in.button, in.shift, in.pointX, in.pointY, in.x, in.y, 0.0);
        break;
    case GameInput::Kind::Key: {
        WindowMessage msg;
        msg.kind = WindowMessage::Kind::KeyDown;
        msg.key = in.key;
        msg.ctrl = in.ctrl;
        dlg.PreTranslateMessage(msg);
        break;
    }
    case GameInput::Kind::Wheel: {
        WindowMessage msg;
        msg.kind = WindowMessage::Kind::Wheel;
        dlg.PreTranslateMessage(msg);
        break;
    }
    }
}
