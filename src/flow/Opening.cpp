// The opening: 48 full-screen pictures with music on timer 5, then the
// loading step that sets up the saved pass.
#include "flow/Opening.h"

#include <cstdio>
#include <string>

#include "app/CKivDlg.h"
#include "data/PassSetUp.h"
#include "sound/SoundTable.h"

namespace {

std::string OpeningPicture(int n)
{
    char path[64];
    if (n < 10)
        std::snprintf(path, sizeof path, ".\\gameresource\\proc\\kc\\S0%d.jpg", n);
    else
        std::snprintf(path, sizeof path, ".\\gameresource\\proc\\kc\\S%d.jpg", n);
    return path;
}

}  // namespace

void OpeningTick(CKivDlg& dlg)
{
    dlg.KillTimer(5);
    const int c = dlg.m_nOpeningFrame;
    if (c >= 1 && c <= 48) {
        if (c == 1) {
            PlaySoundEntry(dlg, 20000, 4, true);
        } else if (c == 27) {
            StopSoundEntry(dlg, 4);
            PlaySoundEntry(dlg, 20000, 5, true);
        } else if (c == 47) {
            StopSoundEntry(dlg, 4);
            StopSoundEntry(dlg, 5);
            StopSoundEntry(dlg, 11);
            PlaySoundEntry(dlg, 20000, 11, true);
        }
        dlg.m_ctrlDraw.SetBackgroundImage(OpeningPicture(c));
        const int next = ++dlg.m_nOpeningFrame;
        // Pictures 6, 7, 13 and 15 stay twice as long as the others.
        const bool longer = next == 7 || next == 8 || next == 14 || next == 16;
        dlg.SetTimer(5, longer ? 400 : 200);
    } else if (c > 48) {
        LoadingStep(dlg);
    }
}

void LoadingStep(CKivDlg& dlg)
{
    StopSoundEntry(dlg, 5);
    StopSoundEntry(dlg, 4);
    StopSoundEntry(dlg, 11);
    PlaySoundEntry(dlg, 20000, 11, true);

    CTesmarctrl1& ctrl = dlg.m_ctrlDraw;
    const int32_t image = ctrl.LoadImageFile(".\\gameresource\\gameimgs\\d_50000_50006.png");
    const int32_t object = ctrl.AddImageObject(4.0f, 1.0f, 0.0f, 5.0f, 2.0f, 0.0f, image);
    StopSoundEntry(dlg, 4);
    StopSoundEntry(dlg, 5);
    ctrl.DrawTextOnImage(image, "Loading...", 255, 0, 0, 0, 40, "Arial", 28);

    SetUpPass(dlg, dlg.m_strIniPath);

    ctrl.SetObjectImage(object, 0);
    ctrl.SetBackgroundImage(".\\gameresource\\proc\\bk1.jpg");
}

void SkipOpening(CKivDlg& dlg)
{
    if (dlg.m_nOpeningFrame < 1 || dlg.m_nOpeningFrame >= 47)
        return;
    StopSoundEntry(dlg, 4);
    StopSoundEntry(dlg, 5);
    StopSoundEntry(dlg, 11);
    PlaySoundEntry(dlg, 20000, 11, true);
    dlg.m_nOpeningFrame = 47;
}
