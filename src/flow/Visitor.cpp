// The passing visitor: launched now and then by a random gate of the main
// tick, it crosses the field from right to left on timer 6, flapping through
// four pictures and shaking the view, and pays for every click on it.
#include "flow/Visitor.h"

#include "field/ObjectPool.h"
#include "game/CursorFiles.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/ImageTable.h"
#include "game/Random.h"
#include "sound/SoundTable.h"

void ShowVisitorPicture(GameContext& g, int32_t key)
{
    // The variant picks the image group, so it must be drawn before the first picture of a flight
    // is shown.
    g.state.m_nVisitorImage = FindImage(g.state, picture::kVisitorGroup + g.state.m_nVisitorVariant, key);
    g.draw.SetObjectImage(g.state.m_nVisitorObj, g.state.m_nVisitorImage);
}

void SetVisitorCursor(GameContext& g, const char* cursorFile, bool overVisitor)
{
    g.draw.SetCursorFile(cursorFile);
    g.state.m_bVisitorCursor = overVisitor;
}

namespace {

// Undoes the view shift when the shake stands at its shifted half.
void UnshakeView(GameContext& g)
{
    // A sign of -1 means the last pan was -2, so panning by +2 brings the view back. At 0 or 1 the
    // view already stands in place.
    if (g.state.m_nShakeSign < 0) {
        g.draw.PanView(0, static_cast<int16_t>(-2 * g.state.m_nShakeSign));
        g.state.m_nShakeSign = 0;
    }
}

void ShakeView(GameContext& g)
{
    // The sign flips before the pan: from 1, the first call pans by -2 and the second by +2, which
    // cancel out.
    g.state.m_nShakeSign = -g.state.m_nShakeSign;
    g.draw.PanView(0, static_cast<int16_t>(2 * g.state.m_nShakeSign));
}

void LaunchVisitor(GameContext& g)
{
    // Two draws, in this order: the variant, then the row.
    g.state.m_nVisitorVariant = RandInt(g.state, 0, 1);
    PlaySoundEntry(g.sound, sound::kGameGroup, sound::kVisitorArrives, false);
    g.draw.SetCursorFile(kCursorOnVisitor);
    g.state.m_bVisitorCursor = true;
    const int32_t y = RandInt(g.state, 1, 3);
    const float y1 = static_cast<float>(y);
    const float y2 = static_cast<float>(y + 2.0);
    // The picture object is made on the first flight and kept; later flights only move it back to
    // the right.
    if (g.state.m_nVisitorObj == 0)
        g.state.m_nVisitorObj = g.draw.AddImageObject(5.0f, y1, 4.0f, 7.0f, y2, 4.0f, 0);
    else
        g.draw.SetObjectRect(g.state.m_nVisitorObj, 5.0f, y1, 4.0f, 7.0f, y2, 4.0f);
    g.state.m_fVisitorX1 = 5.0f;
    g.state.m_fVisitorY1 = y1;
    g.state.m_fVisitorX2 = 7.0f;
    g.state.m_fVisitorY2 = y2;
    ShowVisitorPicture(g, picture::kVisitorWalk1);
    // A phase above 0 marks a flight in progress, and VisitorGate launches nothing until it is 0
    // again.
    g.state.m_nVisitorPhase = 1;
    g.SetTimer(timer::kVisitor, 100);
}

}  // namespace

void VisitorGate(GameContext& g)
{
    // The draw happens in every play tick, whatever the conditions say.
    const int32_t r = RandInt(g.state, 1, 100);
    // Of the values 1 to 100, 14 are multiples of 7, so about one draw in seven gets past the
    // first test. m_nLossFrame rests at 1 outside the failure sequence.
    if (r % 7 != 0 || g.state.m_objects.empty() || g.state.m_collectionPanel.shown || g.state.m_nSeqStep != 0 ||
        g.state.m_nLossFrame != 1)
        return;
    ++g.state.m_nVisitorGateCount;
    if (g.state.m_nVisitorGateCount == 35) {
        // The count starts over even when a visitor is still flying, so that turn is lost rather
        // than postponed.
        g.state.m_nVisitorGateCount = 0;
        if (g.state.m_nVisitorPhase == 0)
            LaunchVisitor(g);
    }
}

void VisitorTick(GameContext& g)
{
    // Each tick stops the timer and sets it again below only while a flight goes on.
    g.KillTimer(timer::kVisitor);
    switch (g.state.m_nVisitorPhase) {
    case 1:
        ShowVisitorPicture(g, picture::kVisitorWalk2);
        g.state.m_nVisitorPhase = 2;
        // Primed to 1 so that the flip in ShakeView gives -1 and the first pan goes out, not back.
        if (g.state.m_nShakeSign == 0)
            g.state.m_nShakeSign = 1;
        ShakeView(g);
        StopSoundEntry(g.sound, sound::kWingBeat);
        PlaySoundEntry(g.sound, sound::kGameGroup, sound::kWingBeat, false);
        break;
    case 2:
        ShowVisitorPicture(g, picture::kVisitorWalk3);
        // The second shake undoes the one of phase 1, so each round of four pictures leaves the
        // view where it was.
        ShakeView(g);
        g.state.m_nVisitorPhase = 3;
        break;
    case 3:
        ShowVisitorPicture(g, picture::kVisitorWalk4);
        g.state.m_nVisitorPhase = 4;
        break;
    case 4:
        ShowVisitorPicture(g, picture::kVisitorWalk1);
        g.state.m_nVisitorPhase = 1;
        break;
    default:
        break;
    }
    if (g.state.m_nVisitorPhase >= 1) {
        // A tenth of a cell per 100 ms tick: from 5.0 the left edge passes 0 after about fifty
        // ticks, some five seconds.
        g.state.m_fVisitorX1 = static_cast<float>(g.state.m_fVisitorX1 - 0.1);
        g.state.m_fVisitorX2 = static_cast<float>(g.state.m_fVisitorX2 - 0.1);
        g.draw.SetObjectRect(g.state.m_nVisitorObj, g.state.m_fVisitorX1, g.state.m_fVisitorY1, 4.0f, g.state.m_fVisitorX2,
                                     g.state.m_fVisitorY2, 4.0f);
        g.SetTimer(timer::kVisitor, 100);
    }
    if (g.state.m_fVisitorX1 < 0) {
        g.draw.SetObjectImage(g.state.m_nVisitorObj, 0);
        // The flight may end just after phase 1, with the view still shifted.
        UnshakeView(g);
        g.draw.SetCursorFile(kCursorNormal);
        g.state.m_bVisitorCursor = false;
        g.state.m_nVisitorPhase = 0;
        // Cancels the timer set a few lines above in this same tick.
        g.KillTimer(timer::kVisitor);
    }
}

// The result sequences call this whenever the object exists, so it also runs with no visitor in
// flight. It leaves the position alone, since LaunchVisitor sets it anew.
void CancelVisitor(GameContext& g)
{
    g.draw.SetObjectImage(g.state.m_nVisitorObj, 0);
    UnshakeView(g);
    g.state.m_nVisitorPhase = 0;
    g.KillTimer(timer::kVisitor);
    StopSoundEntry(g.sound, sound::kWingBeat);
    g.draw.SetCursorFile(kCursorNormal);
    g.state.m_bVisitorCursor = false;
}
