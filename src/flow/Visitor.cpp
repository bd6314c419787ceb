// The passing visitor: launched now and then by a random gate of the main
// tick, it crosses the field from right to left on timer 6, flapping through
// four pictures and shaking the view, and pays for every click on it.
#include "flow/Visitor.h"

#include "app/CKivDlg.h"
#include "field/ObjectPool.h"
#include "flow/Random.h"
#include "sound/SoundTable.h"

namespace {

constexpr const char* kVisitorCursor = ".\\gameresource\\cur\\cursor1.cur";
constexpr const char* kNormalCursor = ".\\gameresource\\cur\\cursor3.cur";

void ShowVisitorPicture(CKivDlg& dlg, int32_t key)
{
    dlg.m_nVisitorImage = FindImage(dlg, 70000 + dlg.m_nVisitorVariant, key);
    dlg.m_ctrlDraw.SetObjectImage(dlg.m_nVisitorObj, dlg.m_nVisitorImage);
}

// Undoes the view shift when the shake stands at its shifted half.
void UnshakeView(CKivDlg& dlg)
{
    if (dlg.m_nShakeSign < 0) {
        dlg.m_ctrlDraw.PanView(0, static_cast<int16_t>(-2 * dlg.m_nShakeSign));
        dlg.m_nShakeSign = 0;
    }
}

void ShakeView(CKivDlg& dlg)
{
    dlg.m_nShakeSign = -dlg.m_nShakeSign;
    dlg.m_ctrlDraw.PanView(0, static_cast<int16_t>(2 * dlg.m_nShakeSign));
}

void LaunchVisitor(CKivDlg& dlg)
{
    // Two draws, in this order: the variant, then the row.
    dlg.m_nVisitorVariant = RandInt(dlg, 0, 1);
    PlaySoundEntry(dlg, 20000, 12, false);
    dlg.m_ctrlDraw.SetCursorFile(kVisitorCursor);
    dlg.m_bVisitorCursor = true;
    const int32_t y = RandInt(dlg, 1, 3);
    const float y1 = static_cast<float>(y);
    const float y2 = static_cast<float>(y + 2.0);
    if (dlg.m_nVisitorObj == 0)
        dlg.m_nVisitorObj = dlg.m_ctrlDraw.AddImageObject(5.0f, y1, 4.0f, 7.0f, y2, 4.0f, 0);
    else
        dlg.m_ctrlDraw.SetObjectRect(dlg.m_nVisitorObj, 5.0f, y1, 4.0f, 7.0f, y2, 4.0f);
    dlg.m_fVisitorX1 = 5.0f;
    dlg.m_fVisitorY1 = y1;
    dlg.m_fVisitorX2 = 7.0f;
    dlg.m_fVisitorY2 = y2;
    ShowVisitorPicture(dlg, 70001);
    dlg.m_nVisitorPhase = 1;
    dlg.SetTimer(6, 100);
}

}  // namespace

void VisitorGate(CKivDlg& dlg)
{
    // The draw happens in every play tick, whatever the conditions say.
    const int32_t r = RandInt(dlg, 1, 100);
    if (r % 7 != 0 || dlg.m_objects.empty() || dlg.m_collectionPanel.shown || dlg.m_nSeqStep != 0 ||
        dlg.m_nLossFrame != 1)
        return;
    ++dlg.m_nVisitorGateCount;
    if (dlg.m_nVisitorGateCount == 35) {
        dlg.m_nVisitorGateCount = 0;
        if (dlg.m_nVisitorPhase == 0)
            LaunchVisitor(dlg);
    }
}

void VisitorTick(CKivDlg& dlg)
{
    dlg.KillTimer(6);
    switch (dlg.m_nVisitorPhase) {
    case 1:
        ShowVisitorPicture(dlg, 70002);
        dlg.m_nVisitorPhase = 2;
        if (dlg.m_nShakeSign == 0)
            dlg.m_nShakeSign = 1;
        ShakeView(dlg);
        StopSoundEntry(dlg, 14);
        PlaySoundEntry(dlg, 20000, 14, false);
        break;
    case 2:
        ShowVisitorPicture(dlg, 70003);
        ShakeView(dlg);
        dlg.m_nVisitorPhase = 3;
        break;
    case 3:
        ShowVisitorPicture(dlg, 70004);
        dlg.m_nVisitorPhase = 4;
        break;
    case 4:
        ShowVisitorPicture(dlg, 70001);
        dlg.m_nVisitorPhase = 1;
        break;
    default:
        break;
    }
    if (dlg.m_nVisitorPhase >= 1) {
        dlg.m_fVisitorX1 = static_cast<float>(dlg.m_fVisitorX1 - 0.1);
        dlg.m_fVisitorX2 = static_cast<float>(dlg.m_fVisitorX2 - 0.1);
        dlg.m_ctrlDraw.SetObjectRect(dlg.m_nVisitorObj, dlg.m_fVisitorX1, dlg.m_fVisitorY1, 4.0f, dlg.m_fVisitorX2,
                                     dlg.m_fVisitorY2, 4.0f);
        dlg.SetTimer(6, 100);
    }
    if (dlg.m_fVisitorX1 < 0) {
        dlg.m_ctrlDraw.SetObjectImage(dlg.m_nVisitorObj, 0);
        UnshakeView(dlg);
        dlg.m_ctrlDraw.SetCursorFile(kNormalCursor);
        dlg.m_bVisitorCursor = false;
        dlg.m_nVisitorPhase = 0;
        dlg.KillTimer(6);
    }
}

void CancelVisitor(CKivDlg& dlg)
{
    dlg.m_ctrlDraw.SetObjectImage(dlg.m_nVisitorObj, 0);
    UnshakeView(dlg);
    dlg.m_nVisitorPhase = 0;
    dlg.KillTimer(6);
    StopSoundEntry(dlg, 14);
    dlg.m_ctrlDraw.SetCursorFile(kNormalCursor);
    dlg.m_bVisitorCursor = false;
}
