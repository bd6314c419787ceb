/*
 * Turns a pending request flag into a saved picture and a notice giving its path or the reason it
 * failed.
 */
#include "main/WindowScreenshot.h"

#include "app/CKivDlg.h"
#include "main/GameWindow.h"
#include "main/WindowSide.h"
#include "platform/Files.h"
#include "platform/sdl/PlayerTexts.h"
#include "platform/sdl/Screenshot.h"

void TakeWantedScreenshot(WindowParts& parts)
{
    if (!parts.side.shotWanted)
        return;
    // Cleared before the attempt, so a failed save gives one notice instead of another try at the
    // next frame.
    parts.side.shotWanted = false;
    std::string why;
    const std::string folder = parts.dlg.m_state.m_strDataDir.empty() ? "." : parts.files.NativePath(parts.dlg.m_state.m_strDataDir);
    const std::string path = SaveScreenshot(parts.window.Sdl(), folder, why);
    if (path.empty()) {
        parts.side.Notify(FillTemplate(TR("No screenshot: {1}"), {why}));
    } else {
        parts.record("Screenshot", {path});
        parts.side.Notify(FillTemplate(TR("Screenshot saved to {1}"), {path}));
    }
}
