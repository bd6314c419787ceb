// The opening: 48 full-screen pictures with music on timer 5, then the
// loading step that sets up the saved pass.
#include "flow/Opening.h"

#include <cstdio>
#include <string>

#include "flow/PassSetUp.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "platform/PlayerMessages.h"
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

// m_nOpeningFrame is the next picture to show. Each tick shows one and arms the timer again; a
// counter below 1 does nothing and leaves the timer stopped.
void OpeningTick(GameContext& g)
{
    g.KillTimer(timer::kOpening);
    const int c = g.state.m_nOpeningFrame;
    if (c >= 1 && c <= 48) {
        if (c == 1) {
            PlaySoundEntry(g.sound, sound::kGameGroup, sound::kOpeningMusic1, true);
        } else if (c == 27) {
            StopSoundEntry(g.sound, sound::kOpeningMusic1);
            PlaySoundEntry(g.sound, sound::kGameGroup, sound::kOpeningMusic2, true);
        } else if (c == 47) {
            StopSoundEntry(g.sound, sound::kOpeningMusic1);
            StopSoundEntry(g.sound, sound::kOpeningMusic2);
            StopSoundEntry(g.sound, sound::kPanelMusic);
            PlaySoundEntry(g.sound, sound::kGameGroup, sound::kPanelMusic, true);
        }
        g.draw.SetBackgroundImage(OpeningPicture(c));
        // The counter moves on before the delay is chosen, so next == 7 means picture 6 is on
        // screen and gets 400 ms.
        const int next = ++g.state.m_nOpeningFrame;
        // Pictures 6, 7, 13 and 15 stay twice as long as the others.
        const bool longer = next == 7 || next == 8 || next == 14 || next == 16;
        g.SetTimer(timer::kOpening, longer ? 400 : 200);
    } else if (c > 48) {
        // Reached at 49, after picture 48. The timer is not armed again here, so loading ends the
        // run of ticks.
        LoadingStep(g);
    }
}

// Puts up the loading text before SetUpPass and takes it away once that call returns.
void LoadingStep(GameContext& g)
{
    StopSoundEntry(g.sound, sound::kOpeningMusic2);
    StopSoundEntry(g.sound, sound::kOpeningMusic1);
    StopSoundEntry(g.sound, sound::kPanelMusic);
    PlaySoundEntry(g.sound, sound::kGameGroup, sound::kPanelMusic, true);

    CTesmarctrl1& ctrl = g.draw;
    const int32_t image = ctrl.LoadImageFile(".\\gameresource\\gameimgs\\d_50000_50006.png");
    const int32_t object = ctrl.AddImageObject(4.0f, 1.0f, 0.0f, 5.0f, 2.0f, 0.0f, image);
    StopSoundEntry(g.sound, sound::kOpeningMusic1);
    StopSoundEntry(g.sound, sound::kOpeningMusic2);
    ctrl.DrawTextOnImage(image, msg::kLoading, 255, 0, 0, 0, 40, "Arial", 28);

    SetUpPass(g, g.state.m_strIniPath);

    // Image 0 only hides the picture; the object itself is not removed here.
    ctrl.SetObjectImage(object, 0);
    ctrl.SetBackgroundImage(".\\gameresource\\proc\\bk1.jpg");
}

// Arms no timer: the tick already pending finds 47, shows the last two pictures and then loads.
// From 47 on a skip is ignored, since at 48 it would set the counter back and show picture 47
// again.
void SkipOpening(GameContext& g)
{
    if (g.state.m_nOpeningFrame < 1 || g.state.m_nOpeningFrame >= 47)
        return;
    StopSoundEntry(g.sound, sound::kOpeningMusic1);
    StopSoundEntry(g.sound, sound::kOpeningMusic2);
    StopSoundEntry(g.sound, sound::kPanelMusic);
    // The tick for picture 47 stops this music and starts it over.
    PlaySoundEntry(g.sound, sound::kGameGroup, sound::kPanelMusic, true);
    g.state.m_nOpeningFrame = 47;
}
