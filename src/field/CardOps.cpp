// The small operations on the panels' cards that the mouse rules ask for:
// finding cards, picking, sending, locking, highlighting, and the cooldown and
// price of a card whose unit was just placed.
#include "field/CardOps.h"

#include "field/Money.h"
#include "field/ObjectPool.h"
#include "field/Panels.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/ImageTable.h"
#include "game/ObjectRecord.h"
#include "game/Panel.h"
#include "sound/SoundTable.h"

namespace {

// Strictly inside: a point on a card's edge belongs to neither neighbour.
bool Inside(const PanelSlot& s, float x, float y)
{
    return s.x < x && x < s.x + s.w && s.y < y && y < s.y + s.h;
}

bool ValidIndex(const Panel& p, int i)
{
    return i >= 0 && i < static_cast<int>(p.slots.size());
}

// The carrier takes the card's picture and price; where it goes next is the
// caller's business.
PanelSlot* LoadCarrier(Panel& p, int i)
{
    // Null when the panel has no carrier or the index is out of range; callers then leave
    // everything as it was. The carrier keeps its own drawing object throughout.
    const int ci = CarrierIndex(p);
    if (ci < 0 || !ValidIndex(p, i))
        return nullptr;
    const PanelSlot card = p.slots[i];
    PanelSlot& c = p.slots[ci];
    c.kind = card.kind;
    c.variant = card.variant;
    c.x = card.x, c.y = card.y, c.w = card.w, c.h = card.h;
    c.price = card.price;
    c.moveTimer = 150;
    return &c;
}

}  // namespace

// A hidden panel has no hits. The carrier is passed over because it takes the rectangle of the
// card it copies and could answer in its place.
int HitSlot(const Panel& p, float x, float y)
{
    if (!p.shown)
        return -1;
    for (int i = 0; i < static_cast<int>(p.slots.size()); ++i)
        if (!p.slots[i].carrier && Inside(p.slots[i], x, y))
            return i;
    return -1;
}

// A slot is free when kind and variant are both 0. With none free, the index is -1.
SlotPos FindFreeSlot(const Panel& p)
{
    for (int i = 0; i < static_cast<int>(p.slots.size()); ++i) {
        const PanelSlot& s = p.slots[i];
        if (!s.carrier && s.kind == 0 && s.variant == 0)
            return {i, s.x, s.y};
    }
    return {};
}

SlotPos FindLockedCard(const Panel& p, int32_t kind)
{
    for (int i = 0; i < static_cast<int>(p.slots.size()); ++i) {
        const PanelSlot& s = p.slots[i];
        if (!s.carrier && s.kind == kind && s.locked)
            return {i, s.x, s.y};
    }
    return {};
}

// Searches from the end, so among duplicates the last card wins: kinds 3, 7, 3 give index 2 for
// kind 3. FindLockedCard takes the first instead.
int FindCardByKind(const Panel& p, int32_t kind)
{
    for (int i = static_cast<int>(p.slots.size()) - 1; i >= 0; --i)
        if (!p.slots[i].carrier && p.slots[i].kind == kind)
            return i;
    return -1;
}

// Reads the carrier without looking at `picked`, so a card on its way by SendCard counts too. 0
// means none.
int32_t PickedKind(const Panel& p)
{
    const int ci = CarrierIndex(p);
    return ci >= 0 ? p.slots[ci].kind : 0;
}

// PickCard leaves the card itself in its slot, so emptying the picked copy is enough and nothing
// has to be put back. True tells the caller that a pick was dropped.
bool CancelPick(GameContext& g, Panel& p)
{
    for (PanelSlot& s : p.slots) {
        if (!s.picked)
            continue;
        s.kind = 0;
        s.variant = 0;
        s.picked = 0;
        g.draw.SetObjectImage(s.object, 0);
        return true;
    }
    return false;
}

bool LockSlot(GameContext& g, Panel& p, int i)
{
    if (!ValidIndex(p, i))
        return false;
    PanelSlot& s = p.slots[i];
    // An already locked slot is left alone, and false tells the caller nothing changed.
    if (s.locked)
        return false;
    s.locked = 1;
    s.coverKey = picture::kCardCover;
    const int32_t image = FindImage(g.state, picture::kPanelGroup, picture::kCardCover);
    // A cover is created once per slot and then reused, set back to the slot's full rectangle.
    if (s.cover > 0) {
        g.draw.SetObjectRect(s.cover, s.x, s.y, 2.05f, s.x + s.w, s.y + s.h, 2.05f);
        g.draw.SetObjectImage(s.cover, image);
    } else {
        s.cover = g.draw.AddImageObject(s.x, s.y, 2.05f, s.x + s.w, s.y + s.h, 2.05f, image);
    }
    return true;
}

void PickCard(GameContext& g, Panel& p, int i)
{
    PanelSlot* c = LoadCarrier(p, i);
    if (!c)
        return;
    c->picked = 1;
    g.draw.SetObjectRect(c->object, c->x, c->y, 2.1f, c->x + c->w, c->y + c->h, 2.1f);
    g.draw.SetObjectImage(c->object, FindImage(g.state, c->kind, c->variant));
}

// The carrier starts on the card's own rectangle; the from and to points give just the distance.
// From (1, 2) to (5, 0) each step is (1, -0.5). `picked` is not set here, so CancelPick does not
// stop a card being sent.
void SendCard(GameContext& g, Panel& p, int i, float fromX, float fromY, float toX, float toY)
{
    PanelSlot* c = LoadCarrier(p, i);
    if (!c)
        return;
    // Four equal steps, one every 150 ms (StepPanels takes them).
    const std::pair<float, float> step((toX - fromX) / 4, (toY - fromY) / 4);
    c->path.assign(4, step);
    g.draw.SetObjectRect(c->object, c->x, c->y, 2.1f, c->x + c->w, c->y + c->h, 2.1f);
    g.draw.SetObjectImage(c->object, FindImage(g.state, c->kind, c->variant));
    // Labels match slots by index, but the list may be shorter.
    if (i < static_cast<int>(p.labels.size()))
        g.draw.SetObjectImage(p.labels[i].object, 0);
}

void UpdateHover(GameContext& g, Panel& p, float x, float y)
{
    auto restore = [&](int i) {
        // The remembered index may no longer fit the slots, so it is checked before use.
        if (ValidIndex(p, i))
            g.draw.SetObjectImage(p.slots[i].object, p.slots[i].normalImage);
    };
    int j = -1;
    for (int i = 0; i < static_cast<int>(p.slots.size()); ++i)
        if (!p.slots[i].carrier && Inside(p.slots[i], x, y)) {
            j = i;
            break;
        }
    if (j < 0) {
        if (p.hoverIndex >= 0)
            restore(p.hoverIndex);
        p.hoverIndex = -1;
        return;
    }
    const PanelSlot& s = p.slots[j];
    g.draw.SetObjectImage(s.object, FindImage(g.state, s.kind, s.hoverKey));
    // Staying on the same card ends here, so its sound plays once per visit and is not restarted
    // by every pointer move.
    if (j == p.hoverIndex)
        return;
    if (p.hoverIndex >= 0)
        restore(p.hoverIndex);
    // Each card announces itself, cutting off whatever played, music included.
    StopAllSounds(g.sound);
    // An empty slot still silences what was playing, but has no sound of its own.
    if (s.kind != 0)
        PlaySoundEntry(g.sound, sound::kCardGroup, s.kind, false);
    p.hoverIndex = j;
}

void SpendPlacedCard(GameContext& g, Panel& bar, int32_t kind)
{
    const int i = FindCardByKind(bar, kind);
    if (i < 0)
        return;
    PanelSlot& s = bar.slots[i];
    // The wait is cut into fifths, and so is the card's height. A createtime of 3 gives a total of
    // 60 and a first part of 12.
    s.coolTotal = static_cast<int32_t>(static_cast<int64_t>(KindCoolTime(g.state, kind)) * 20);
    s.coolLeft = s.coolTotal / 5;
    s.coolStep = s.h / 5;
    LockSlot(g, bar, i);
    SpendMoney(g.state, s.price);
    ShowMoney(g, g.state.m_nMoney, true);
}

// The first kind with this code decides; an unknown kind gets 3.
int32_t KindCoolTime(const TablesState& tables, int32_t kind)
{
    for (const ObjectRecord& k : tables.m_kinds)
        if (k.code == kind)
            return k.createtime;
    return 3;
}

// Copies just the two values by which CreatureStep tells a hungry unit (beattimes used up, eatstar
// above 0). Hit points and the rest stay; an unknown kind leaves the unit unchanged and returns
// false.
bool RefreshKindStats(const TablesState& tables, int32_t kind, ObjectRecord& unit)
{
    for (const ObjectRecord& k : tables.m_kinds)
        if (k.code == kind) {
            unit.beattimes = k.beattimes;
            unit.eatstar = k.eatstar;
            return true;
        }
    return false;
}
