/*
 * Gathers what the overlay draws in one frame into a fresh OverlayContent, reading the game and
 * the window without changing either. BuildOverlay fills a field only when its condition holds,
 * and what it leaves alone keeps its default. Several conditions match those by which the event
 * code takes clicks, so the two must change together. `now` has to come from the same clock as the
 * stored pointer and flash times.
 */
#include "main/WindowOverlay.h"

#include "app/CKivDlg.h"
#include "main/AlmanacView.h"
#include "main/GameFacts.h"
#include "main/GameWindow.h"
#include "main/WindowHints.h"
#include "main/WindowSide.h"
#include "platform/sdl/PlayerTexts.h"
#include "platform/sdl/RealClock.h"
#include "platform/sdl/SdlMessageBoxes.h"

namespace {

// The lines are translated on each call, so a change of language shows the next time the page is
// built.
std::vector<std::string> HelpLines()
{
    return {
        TR("Help: keys and how to play"),
        TR("P or Space: pause and resume.  Esc: the menu.  F1: this page."),
        TR("F11 or Alt+Enter: fullscreen.  M: sound on or off.  F12: a screenshot."),
        TR("F or the button by the pass counter: play at 1x, 2x or 3x speed."),
        TR("Almanac: every kind you have met, from the Esc menu or the button by the cards."),
        TR("Choose: click cards on the panel to send them up, then click Let's go!"),
        TR("Place: click a card in the bar, then a free cell in the six bright columns."),
        TR("A card you cannot afford or that cools down flashes red; so does a taken cell."),
        TR("Feed: click a hungry shooter to refill it.  Cannon: aim near it and click."),
        TR("Extras: click the falling money bag and the passing bird for money."),
        TR("A bug that reaches the fence on the left loses the pass; it is played again."),
        TR("Any key or click closes this page."),
    };
}

// The fast-forward button's face: as many arrows as times the pace.
std::string SpeedLabel(int speed)
{
    // Speed 3 gives three arrows, a space and "3x"; a speed of 0 or less would give no arrows.
    std::string arrows;
    for (int i = 0; i < speed; ++i)
        arrows += "\u25B8";
    return arrows + " " + std::to_string(speed) + "x";
}

}  // namespace

OverlayContent BuildOverlay(const WindowParts& parts, uint64_t now)
{
    const WindowSide& side = parts.side;
    OverlayContent content;
    const PlayFacts play = ReadPlayFacts(parts.dlg);
    if (play.playing)
        content.hud = FillTemplate(TR("Pass {1}   Enemies to come: {2}"),
                                   {std::to_string(play.passNum), std::to_string(play.enemiesToCome)});
    if (play.playing) {
        content.speedLabel = SpeedLabel(parts.clock.Speed());
        content.speedUp = parts.clock.Speed() > 1;
    }
    // The signed difference matters when the pointer moved after `now` was taken: 1000 - 1005
    // gives -5 instead of a huge unsigned number. The tooltip appears once the pointer has rested
    // long enough and goes away again after kTooltipLastsMs.
    const int64_t rested = int64_t(now - side.pointerMovedAt);
    if (!side.menu.Paused() && rested >= kTooltipRestMs && rested <= kTooltipLastsMs)
        if (const auto card = CardUnder(parts.dlg, side.kindTexts, side.pointerX, side.pointerY))
            content.tooltip = OverlayTooltip{card->name, FillTemplate(TR("Price: {1}"), {std::to_string(card->price)}),
                                             card->about, card->box.x, card->box.y};
    for (const CardBox& b : UnplayableCards(parts.dlg))
        content.dimmed.push_back({b.x, b.y, b.w, b.h, 1});
    // The strength falls evenly from 1.0 at the start of the flash to 0.5 halfway and 0 at
    // kFlashMs. Old entries are not dropped here, and past that time the value would be negative.
    for (const auto& f : side.flashes)
        content.flashes.push_back({f.box.x, f.box.y, f.box.w, f.box.h, 1.0 - double(now - f.since) / kFlashMs});
    // Only texts that came from the game go through ShownText; the window's own notices are shown
    // as they are.
    for (const auto& n : side.notices)
        content.notices.push_back(n.fromGame ? ShownText(n.text) : n.text);
    content.screen = side.menu.Showing();
    content.selected = side.menu.Selected();
    for (PauseMenu::Item item : PauseMenu::kItems)
        content.menuLabels.push_back(
            MenuLabel(item, side.settings.soundOn, parts.window.Fullscreen(), side.settings.language,
                      side.settings.difficulty));
    if (content.screen == PauseMenu::Screen::Help)
        content.helpLines = HelpLines();
    content.hint = HintToShow(parts);
    // Frames 1 to 46 of the opening offer the skip. At 0, or from 47 on, the help note may take
    // its place, so the two notes are never set together.
    const int opening = parts.dlg.m_state.m_nOpeningFrame;
    if (opening >= 1 && opening < 47)
        content.skipNote = TR("Click to skip");
    else if (play.playing || parts.dlg.m_state.m_collectionPanel.shown)
        content.helpNote = TR("F1: help");
    if (AlmanacButtonShown(parts.dlg))
        content.almanacButton = TR("Almanac");
    if (content.screen == PauseMenu::Screen::Almanac)
        content.almanac = BuildAlmanac(parts, now);
    // A content error hides the waiting messages. Those are shown one at a time, the oldest first,
    // and the next appears once OK removes the one in front.
    if (!parts.boxes.ContentError().empty()) {
        content.errorText = ShownText(parts.boxes.ContentError());
        content.button = TR("Quit");
    } else if (!side.undelivered.empty()) {
        content.errorText = ShownText(side.undelivered.front());
        content.button = TR("OK");
    }
    return content;
}
