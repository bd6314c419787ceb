// The panel model's own operations: laying cards out, showing them, closing
// gaps, and the small slot-level changes the mouse rules and the sequences use.
#include "field/Panels.h"

#include <utility>

#include "field/ObjectPool.h"
#include "field/ModeButtons.h"
#include "field/Shovel.h"
#include "game/GameContext.h"
#include "game/ImageTable.h"
#include "game/Panel.h"

namespace {

bool ValidIndex(const Panel& p, int i)
{
    return i >= 0 && i < static_cast<int>(p.slots.size());
}

}  // namespace

// The cards take the middle 80 percent of the panel, with a margin of a tenth on each side. y
// grows upwards, so y0 is the lower edge of the top row. For a panel at 0, 0 of 6 x 5, a card is
// 0.6 wide and about 0.667 high, x0 is 0.6 and y0 is about 3.833.
PanelGrid GridOf(const Panel& p)
{
    // Every number of the grid is a float, each operation rounded to float in
    // the order written; double intermediates would move the later columns
    // (2.4750001 instead of 2.475) and the players' click edges with them.
    PanelGrid grid;
    grid.cw = 0.8f * p.w / 8.0f;
    grid.ch = 0.8f * p.h / 6.0f;
    grid.x0 = p.x + 0.1f * p.w;
    const float top = p.y + 0.9f * p.h;
    grid.y0 = top - grid.ch;
    return grid;
}

// Cards stand 0.025 apart: with a width of 0.6 the columns begin at 0.6, 1.225, 1.85 and so on.
float NextColumnX(float cx, float cw)
{
    const float step = cw + 0.025f;
    return cx + step;
}

// Searched from the end, where AddCarrier puts it; -1 means the panel has none.
int CarrierIndex(const Panel& p)
{
    for (int i = static_cast<int>(p.slots.size()) - 1; i >= 0; --i)
        if (p.slots[i].carrier)
            return i;
    return -1;
}

// Busy means that the carrier still has flight steps left in its path or is picked and follows the
// pointer.
bool IsPanelBusy(const Panel& p)
{
    for (int i = static_cast<int>(p.slots.size()) - 1; i >= 0; --i) {
        const PanelSlot& s = p.slots[i];
        if (s.carrier && (!s.path.empty() || s.picked))
            return true;
    }
    return false;
}

int32_t KindPrice(const GameState& state, int32_t code)
{
    for (const ObjectRecord& k : state.m_kinds)
        if (k.code == code)
            return k.createstar;
    // The price of a code that no kind has.
    return 60;
}

void FillPanel(GameContext& g, Panel& p, const std::vector<int32_t>& codes)
{
    const PanelGrid grid = GridOf(p);

    for (PanelSlot& s : p.slots) {
        if (s.carrier || s.role != 0)
            continue;
        // With the remembered picture dropped, ShowPanel looks up the one of the new kind; nothing
        // is made visible here.
        s.normalImage = 0;
        g.draw.SetObjectImage(s.object, 0);
        if (s.cover > 0)
            g.draw.SetObjectImage(s.cover, 0);
    }

    float cx = grid.x0, cy = grid.y0;
    for (size_t i = 0; i < codes.size(); ++i) {
        const int32_t code = codes[i];
        // The start button (role 1) and the carrier are never overwritten with a card.
        const bool reuse = i < p.slots.size() && !p.slots[i].carrier && p.slots[i].role == 0;
        if (reuse) {
            // Only reused slots begin a new row; a slot made below for a
            // longer list stays on the row it was reached on.
            if (i > 0 && i % 8 == 0) {
                cy -= grid.ch;
                cx = grid.x0;
            }
            PanelSlot& s = p.slots[i];
            s.kind = code;
            s.variant = 0;
            s.x = cx, s.y = cy, s.w = grid.cw, s.h = grid.ch;
            s.locked = 0;
            s.price = KindPrice(g.state, code);
        } else {
            PanelSlot s;
            s.kind = code;
            s.variant = 0;
            s.x = cx, s.y = cy, s.w = grid.cw, s.h = grid.ch;
            s.price = KindPrice(g.state, code);
            s.object = g.draw.AddImageObject(cx, cy, 2.0f, cx + grid.cw, cy + grid.ch, 2.0f, 0);
            // Inserting at i pushes the start button and the carrier back. With ten cards, the
            // button at 10 and the carrier at 11, an eleventh code goes in at 10 and the carrier
            // stays last.
            const size_t at = i < p.slots.size() ? i : p.slots.size();
            p.slots.insert(p.slots.begin() + static_cast<std::ptrdiff_t>(at), std::move(s));
        }
        cx = NextColumnX(cx, grid.cw);
    }
}

void ShowPanel(GameContext& g, Panel& p)
{
    p.shown = true;
    if (&p == &g.state.m_selectionBar)
        ShowShovel(g, true);
    if (&p == &g.state.m_collectionPanel)
        ShowModeButtons(g, true);
    if (p.backgroundImage == 0)
        p.backgroundImage = FindImage(g.state, p.backgroundGroup, p.backgroundKey);
    g.draw.SetObjectImage(p.background, p.backgroundImage);
    for (PanelSlot& s : p.slots) {
        // The carrier gets its picture only when it has a card to carry.
        if (s.carrier)
            continue;
        if (s.normalImage == 0)
            s.normalImage = FindImage(g.state, s.kind, s.variant);
        g.draw.SetObjectImage(s.object, s.normalImage);
    }
}

// Moves each gap towards the end while the cards keep their order: kinds 5, 0, 7, 9 become 5, 7,
// 0, 9 and then 5, 7, 9, 0. A carrier whose kind is not 0 would be taken for a card and swapped
// into a gap, which is why CardReturnsToPanel clears its kind before calling this.
void CompactPanel(GameContext& g, Panel& p)
{
    const size_t n = p.slots.size();
    for (size_t i = 0; i < n; ++i) {
        if (p.slots[i].kind != 0)
            continue;
        size_t j = i + 1;
        while (j < n && p.slots[j].kind == 0)
            ++j;
        if (j >= n || p.slots[i].carrier)
            continue;
        // The positions stay where they are; the cards, with their picture
        // objects, change places.
        PanelSlot& a = p.slots[i];
        PanelSlot& b = p.slots[j];
        const float ax = a.x, ay = a.y, aw = a.w, ah = a.h;
        const float bx = b.x, by = b.y, bw = b.w, bh = b.h;
        std::swap(a, b);
        a.x = ax, a.y = ay, a.w = aw, a.h = ah;
        b.x = bx, b.y = by, b.w = bw, b.h = bh;
        // Each picture object went along with its card, so both must be moved to their new places
        // on the screen.
        g.draw.SetObjectRect(a.object, a.x, a.y, 2.0f, a.x + a.w, a.y + a.h, 2.0f);
        g.draw.SetObjectRect(b.object, b.x, b.y, 2.0f, b.x + b.w, b.y + b.h, 2.0f);
    }
}

void FollowPointer(GameContext& g, Panel& p)
{
    for (int i = static_cast<int>(p.slots.size()) - 1; i >= 0; --i) {
        PanelSlot& s = p.slots[i];
        if (!s.carrier || !s.picked)
            continue;
        // Centres the card on the pointer: at mouse x 3.0 a card 0.75 wide begins at 2.625.
        s.x = g.state.m_fMouseX - s.w / 2;
        s.y = g.state.m_fMouseY - s.h / 2;
        g.draw.SetObjectRect(s.object, s.x, s.y, 2.1f, s.x + s.w, s.y + s.h, 2.1f);
        return;
    }
}

// Ends a slot's lock and any cool-down with it. Returns true only if the slot was locked; a bad
// index or an unlocked slot changes nothing.
bool UnlockSlot(GameContext& g, Panel& p, int i)
{
    if (!ValidIndex(p, i))
        return false;
    PanelSlot& s = p.slots[i];
    if (!s.locked)
        return false;
    s.locked = 0;
    s.coolTotal = s.coolLeft = s.coolTicks = 0;
    s.coolStage = 0;
    if (s.cover > 0) {
        // CoolDown has shrunk the cover stage by stage, so it is put back to the whole slot before
        // it is hidden.
        g.draw.SetObjectRect(s.cover, s.x, s.y, 2.05f, s.x + s.w, s.y + s.h, 2.05f);
        g.draw.SetObjectImage(s.cover, 0);
    }
    return true;
}

void EmptySlot(GameContext& g, Panel& p, int i)
{
    if (!ValidIndex(p, i))
        return;
    PanelSlot& s = p.slots[i];
    // Both must be 0 before CardArrivesInBar takes the slot as empty. Price and lock are left
    // alone, so ClearField calls UnlockSlot as well.
    s.kind = 0;
    s.variant = 0;
    g.draw.SetObjectImage(s.object, 0);
}

// Drops the picked card without touching the carrier's kind or path; FollowPointer then no longer
// moves it.
void ClearSelection(GameContext& g, Panel& p)
{
    for (int i = static_cast<int>(p.slots.size()) - 1; i >= 0; --i) {
        PanelSlot& s = p.slots[i];
        if (s.carrier && s.picked) {
            s.picked = 0;
            g.draw.SetObjectImage(s.object, 0);
            return;
        }
    }
}

void HidePanel(GameContext& g, Panel& p, bool forget)
{
    p.shown = false;
    if (&p == &g.state.m_selectionBar)
        ShowShovel(g, false);
    if (&p == &g.state.m_collectionPanel)
        ShowModeButtons(g, false);
    g.draw.SetObjectImage(p.background, 0);
    for (PanelSlot& s : p.slots) {
        g.draw.SetObjectImage(s.object, 0);
        // With forget, the next ShowPanel looks the card pictures up again; otherwise it reuses
        // the remembered ones. The background picture is kept either way.
        if (forget && s.normalImage > 0)
            s.normalImage = 0;
        if (s.cover > 0)
            g.draw.SetObjectImage(s.cover, 0);
    }
}
