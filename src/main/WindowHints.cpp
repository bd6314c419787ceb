/*
 * Keeps the first pass's hints in step with the game. UpdateHints takes the hint now due into
 * parts.side.hint, DismissHint removes it on a click, and HintToShow turns it into words. Both
 * ways of ending a hint go through Done, which adds it to the settings text that UpdateHints reads
 * back when asking for the next one.
 */
#include "main/WindowHints.h"

#include "app/CKivDlg.h"
#include "main/FirstPassHints.h"
#include "main/WindowSettings.h"
#include "main/WindowSide.h"
#include "platform/sdl/PlayerTexts.h"

namespace {

void Done(WindowParts& parts, Hint hint)
{
    std::vector<Hint> done = ParseHints(parts.side.settings.hintsDone);
    done.push_back(hint);
    parts.side.settings.hintsDone = HintsText(done);
    KeepSettings(parts);
}

}  // namespace

void UpdateHints(WindowParts& parts)
{
    WindowSide& side = parts.side;
    const std::optional<HintSpot> due = DueHint(parts.dlg.m_state, ParseHints(side.settings.hintsDone));
    // If Card was showing and Start is now due, Card is recorded as done. While the same hint
    // stays due nothing is saved, so the settings are not written on each update.
    if (side.hint && (!due || due->hint != side.hint->hint))
        Done(parts, side.hint->hint);
    // Assigned even when the hint is the same, so its box and cardPicked follow the game.
    side.hint = due;
}

void DismissHint(WindowParts& parts)
{
    if (!parts.side.hint)
        return;
    Done(parts, parts.side.hint->hint);
    // Cleared at once; otherwise the next UpdateHints would find it no longer due and record it a
    // second time.
    parts.side.hint.reset();
}

std::optional<OverlayHint> HintToShow(const WindowParts& parts)
{
    const std::optional<HintSpot>& h = parts.side.hint;
    if (!h)
        return std::nullopt;
    std::string text;
    switch (h->hint) {
    case Hint::Card: text = TR("Click a card to send it up into the bar."); break;
    case Hint::Start: text = TR("Now click Let's go! to start the pass."); break;
    case Hint::Cell:
        text = h->cardPicked ? TR("Click a free cell in the bright columns to plant it.")
                             : TR("Click your card in the bar to pick it up.");
        break;
    case Hint::Hungry: text = TR("This one is hungry: click it to feed it."); break;
    case Hint::Cannon: text = TR("Aim near the cannon and click to fire a seed (5)."); break;
    }
    return OverlayHint{text, TR("(click here to hide this hint)"), h->x, h->y, h->halfW, h->halfH};
}
