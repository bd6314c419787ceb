/*
 * Chooses the one hint due at a moment of the first pass and converts the list of finished hints
 * to and from text. DueHint keeps no state: it derives the hint from the game state and from the
 * done list its caller passes in. Before play it leads from a card to the start button; during
 * play from placing a unit to feeding it and firing the cannon. Spots are given in scene units, at
 * the middle of the card, button or cell.
 */
#include "main/FirstPassHints.h"

#include <algorithm>

#include "field/Panels.h"
#include "game/GameState.h"
#include "game/Ids.h"
#include "platform/TextValues.h"

namespace {

bool Has(const std::vector<Hint>& hints, Hint h)
{
    return std::find(hints.begin(), hints.end(), h) != hints.end();
}

// The pointer leads into the panel's own slots, so it holds only while they stay unchanged.
const PanelSlot* FirstCard(const Panel& p)
{
    for (const PanelSlot& s : p.slots)
        if (!s.carrier && s.role == 0 && s.kind > 0)
            return &s;
    return nullptr;
}

const PanelSlot* StartButton(const Panel& p)
{
    for (const PanelSlot& s : p.slots)
        if (!s.carrier && s.role == 1)
            return &s;
    return nullptr;
}

bool UnitPlaced(const GameState& s)
{
    for (const ObjectRecord& o : s.m_objects)
        if (o.isFree == 0 && o.friend_ > 0 && code::IsLiving(o.code))
            return true;
    return false;
}

const ObjectRecord* HungryUnit(const GameState& s)
{
    for (const ObjectRecord& o : s.m_objects)
        if (o.isFree == 0 && o.friend_ > 0 && code::IsLiving(o.code) && o.beattimes <= 0 && o.eatstar > 0)
            return &o;
    return nullptr;
}

bool EnemyOnField(const GameState& s)
{
    for (const ObjectRecord& o : s.m_objects)
        if (o.isFree == 0 && o.friend_ < 0 && code::IsLiving(o.code))
            return true;
    return false;
}

// A free cell of the six columns, from the left and the middle row out, for
// the cell hint to point at.
bool FreeCell(const GameState& s, int& col, int& row)
{
    // Every row of a column is tried before the next column, so an empty field gives column 0, row
    // 2.
    static constexpr int kRows[] = {2, 1, 3, 0, 4};
    for (col = 0; col < 6; ++col)
        for (int r : kRows) {
            bool taken = false;
            // A cell is taken when its centre lies strictly inside a friendly object: x1 = 2 and
            // x2 = 3 cover 2.5, so column 2 is taken and column 3, with centre 3.5, is not.
            for (const ObjectRecord& o : s.m_objects)
                if (o.isFree == 0 && o.friend_ > 0 && o.x1 < col + 0.5f && col + 0.5f < o.x2 && o.y1 < r + 0.5f &&
                    r + 0.5f < o.y2)
                    taken = true;
            if (!taken) {
                row = r;
                return true;
            }
        }
    return false;
}

}  // namespace

const char* HintName(Hint hint)
{
    switch (hint) {
    case Hint::Card: return "card";
    case Hint::Start: return "start";
    case Hint::Cell: return "cell";
    case Hint::Hungry: return "hungry";
    case Hint::Cannon: return "cannon";
    }
    return "";
}

// Unknown names are dropped and repeated ones kept once, so odd text still gives a usable list.
std::vector<Hint> ParseHints(const std::string& text)
{
    std::vector<Hint> hints;
    for (const std::string& piece : SplitString(text, ','))
        for (Hint h : kHints)
            if (piece == HintName(h) && !Has(hints, h))
                hints.push_back(h);
    return hints;
}

// Writes in the order of kHints, whatever the order of the list, so equal sets give equal text.
std::string HintsText(const std::vector<Hint>& hints)
{
    std::string text;
    for (Hint h : kHints)
        if (Has(hints, h))
            text += (text.empty() ? "" : ",") + std::string(HintName(h));
    return text;
}

std::optional<HintSpot> DueHint(const GameState& s, const std::vector<Hint>& done)
{
    if (s.m_nPassNum != 1)
        return std::nullopt;
    if (!s.m_bPlaying) {
        if (!s.m_collectionPanel.shown)
            return std::nullopt;
        const PanelSlot* barCard = FirstCard(s.m_selectionBar);
        // A card already in the bar makes this step needless, even if it was never marked done.
        if (!barCard && !Has(done, Hint::Card))
            if (const PanelSlot* card = FirstCard(s.m_collectionPanel))
                return HintSpot{Hint::Card, card->x + card->w / 2, card->y + card->h / 2};
        if (barCard && !Has(done, Hint::Start))
            if (const PanelSlot* start = StartButton(s.m_collectionPanel))
                return HintSpot{Hint::Start, start->x + start->w / 2, start->y + start->h / 2};
        return std::nullopt;
    }
    if (!Has(done, Hint::Cell) && !UnitPlaced(s)) {
        const PanelSlot* barCard = FirstCard(s.m_selectionBar);
        int col = 0, row = 0;
        // A busy bar means a card is in hand, so the hint moves from the card to a free cell. With
        // no cell free it falls back to the card.
        if (IsPanelBusy(s.m_selectionBar) && FreeCell(s, col, row))
            return HintSpot{Hint::Cell, col + 0.5f, row + 0.5f, true};
        if (barCard)
            return HintSpot{Hint::Cell, barCard->x + barCard->w / 2, barCard->y + barCard->h / 2};
        // Until a unit stands or the cell hint is done, the later hints wait.
        return std::nullopt;
    }
    if (!Has(done, Hint::Hungry))
        if (const ObjectRecord* hungry = HungryUnit(s))
            return HintSpot{Hint::Hungry, hungry->cx, hungry->cy};
    // This spot lies inside the area where a press fires the cannon, x from -1 to 1 and y from 0
    // to 2.
    if (!Has(done, Hint::Cannon) && Has(done, Hint::Cell) && EnemyOnField(s))
        return HintSpot{Hint::Cannon, -0.5f, 1.0f};
    return std::nullopt;
}
