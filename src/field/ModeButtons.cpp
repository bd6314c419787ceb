/*
 * Shows and hides the pass arrows with their number, and the endless button. ShowModeButtons hands
 * one request to both groups; each narrows it by its own state and does nothing when the result
 * matches what is already shown. The picture objects are made on the first request that gets
 * through and are afterwards only switched between a picture and 0. The number is rewritten
 * whenever the arrows appear.
 */
#include "field/ModeButtons.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/ImageTable.h"
#include "game/ButtonBox.h"

namespace {

int32_t AddBoxObject(GameContext& g, const ButtonBox& b)
{
    return g.draw.AddImageObject(b.x, b.y, 2.0f, b.x + b.w, b.y + b.h, 2.0f, 0);
}

void ShowPassSelect(GameContext& g, bool show)
{
    PassSelectState& s = g.state.m_passSelect;
    show = show && s.enabled && s.maxPass > 1;
    if (!s.enabled || s.shown == show)
        return;
    if (s.leftObject == 0) {
        s.leftObject = AddBoxObject(g, s.left);
        s.labelObject = AddBoxObject(g, s.label);
        s.rightObject = AddBoxObject(g, s.right);
        // A picture of its own, so the number written into it is nobody else's.
        s.labelImage = g.draw.LoadImageFile(".\\gameresource\\gameimgs\\d_50000_" +
                                            std::to_string(picture::kPassNumber) + ".png");
    }
    // Set before DrawPassNumber runs, because that returns at once while shown is false.
    s.shown = show;
    g.draw.SetObjectImage(s.leftObject, show ? FindImage(g.state, picture::kPanelGroup, picture::kPassBack) : 0);
    g.draw.SetObjectImage(s.rightObject, show ? FindImage(g.state, picture::kPanelGroup, picture::kPassOn) : 0);
    g.draw.SetObjectImage(s.labelObject, show && s.labelImage > 0 ? s.labelImage : 0);
    if (show)
        DrawPassNumber(g);
}

void ShowEndlessButton(GameContext& g, bool show)
{
    EndlessState& e = g.state.m_endless;
    show = show && e.enabled && e.unlocked;
    if (!e.enabled || e.shown == show)
        return;
    if (e.buttonObject == 0)
        e.buttonObject = AddBoxObject(g, e.button);
    e.shown = show;
    g.draw.SetObjectImage(e.buttonObject, show ? FindImage(g.state, picture::kPanelGroup, picture::kEndlessButton) : 0);
}

}  // namespace

void ShowModeButtons(GameContext& g, bool show)
{
    ShowPassSelect(g, show);
    ShowEndlessButton(g, show);
}

void DrawPassNumber(GameContext& g)
{
    const PassSelectState& s = g.state.m_passSelect;
    if (!s.shown || s.labelImage <= 0)
        return;
    // A maxPass of 12 with only 10 entries in m_passes is written as 10.
    const int32_t top = std::min<int32_t>(s.maxPass, static_cast<int32_t>(g.state.m_passes.size()));
    const std::string text = std::to_string(g.state.m_nPassNum) + " / " + std::to_string(top);
    // The picture is 160 x 90 pixels; a digit of this size is about 20 wide.
    const int32_t x = std::max<int32_t>(4, 80 - 10 * static_cast<int32_t>(text.size()));
    // Six characters, as in "3 / 12", start at 80 - 60 = 20; from eight characters on the start is
    // held at 4.
    g.draw.DrawTextOnImage(s.labelImage, text, 90, 50, 20, x, 24, "Arial", 38);
}
