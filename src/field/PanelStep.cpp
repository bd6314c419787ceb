// The per-tick work on the panels (a card flying between them, the picked
// card following the pointer, the cool-down covers) and the clearing of the
// field at the end of a pass.
#include <cstdint>

#include "field/Cannon.h"
#include "field/Money.h"
#include "field/ObjectPool.h"
#include "field/Panels.h"
#include "game/GameContext.h"
#include "game/ImageTable.h"
#include "game/Panel.h"

namespace {

// One step of a carrier's flight, every third tick (150 ms of 50 ms ticks).
// True when this step was the last one.
bool FlightStep(GameContext& g, PanelSlot& c)
{
    c.moveTimer = static_cast<int16_t>(c.moveTimer + 50);
    if (c.moveTimer < 150)
        return false;
    c.moveTimer = 0;
    const auto [dx, dy] = c.path.back();
    c.x += dx;
    c.y += dy;
    g.draw.SetObjectRect(c.object, c.x, c.y, 2.1f, c.x + c.w, c.y + c.h, 2.1f);
    c.path.pop_back();
    return c.path.empty();
}

// A card chosen on the collection panel reaches the selection bar.
void CardArrivesInBar(GameContext& g, PanelSlot& c)
{
    Panel& bar = g.state.m_selectionBar;
    if (bar.shown) {
        for (int k = 0; k < static_cast<int>(bar.slots.size()); ++k) {
            PanelSlot& s = bar.slots[k];
            if (s.carrier || s.kind != 0 || s.variant != 0)
                continue;
            s.kind = c.kind;
            s.variant = c.variant;
            s.price = c.price;
            g.draw.SetObjectImage(s.object, FindImage(g.state, s.kind, s.variant));
            if (k <= 6)
                DrawPriceLabel(g, bar, k);
            break;
        }
    }
    // A full bar drops the card: it was only ever a picture in flight.
    c.kind = 0;
    c.variant = 0;
    g.draw.SetObjectImage(c.object, 0);
}

// A card given back from the selection bar reaches its place on the panel.
void CardReturnsToPanel(GameContext& g, PanelSlot& c)
{
    Panel& panel = g.state.m_collectionPanel;
    Panel& bar = g.state.m_selectionBar;
    int m = -1;
    for (int i = 0; i < static_cast<int>(panel.slots.size()); ++i) {
        const PanelSlot& s = panel.slots[i];
        if (!s.carrier && s.locked && s.kind == c.kind) {
            m = i;
            break;
        }
    }
    if (m < 0)
        return;
    UnlockSlot(g, panel, m);
    const int32_t price = c.price;
    c.kind = 0;
    c.variant = 0;
    c.picked = 0;
    g.draw.SetObjectImage(c.object, 0);
    CompactPanel(g, bar);
    EarnMoney(g.state, price);
    ShowMoney(g, g.state.m_nMoney, true);
    RedrawPriceLabels(g, bar);
}

void CoolDown(GameContext& g, Panel& bar)
{
    for (int i = 0; i < static_cast<int>(bar.slots.size()); ++i) {
        PanelSlot& s = bar.slots[i];
        if (!s.locked || s.coolTotal <= 0)
            continue;
        s.coolTicks += 1;
        if (s.coolTicks < s.coolLeft)
            continue;
        s.coolTicks = 0;
        s.coolTotal -= s.coolLeft;
        s.coolStage = static_cast<uint8_t>(s.coolStage + 1);
        // The cover shrinks from below: its lower edge rises a fifth each stage.
        g.draw.SetObjectRect(s.cover, s.x, s.y + s.coolStage * s.coolStep, 2.05f, s.x + s.w, s.y + s.h,
                                     2.05f);
        if (s.coolStage >= 5)
            UnlockSlot(g, bar, i);
    }
}

}  // namespace

void StepPanels(GameContext& g)
{
    Panel& panel = g.state.m_collectionPanel;
    Panel& bar = g.state.m_selectionBar;

    if (panel.shown) {
        const int ci = CarrierIndex(panel);
        if (ci >= 0 && !panel.slots[ci].path.empty()) {
            PanelSlot& c = panel.slots[ci];
            if (FlightStep(g, c) && c.kind > 0)
                CardArrivesInBar(g, c);
        }
    }

    if (!bar.shown)
        return;
    if (panel.shown) {
        const int ci = CarrierIndex(bar);
        if (ci >= 0 && !bar.slots[ci].path.empty()) {
            PanelSlot& c = bar.slots[ci];
            if (FlightStep(g, c) && c.kind > 0)
                CardReturnsToPanel(g, c);
        }
        return;
    }
    if (IsPanelBusy(bar))
        FollowPointer(g, bar);
    CoolDown(g, bar);
}

void ClearField(GameContext& g)
{
    for (ObjectRecord& o : g.state.m_objects) {
        if (o.isFree != 0)
            continue;
        g.draw.SetObjectImage(o.objectId, 0);
        o.isFree = 1;
        o.pauseMs = 0;
        o.targetId = 0;
        o.attackState = 0;
        o.stepMs = 0;
    }

    Panel& bar = g.state.m_selectionBar;
    if (!bar.shown)
        return;
    for (int k = 0; k < static_cast<int>(bar.slots.size()); ++k) {
        UnlockSlot(g, bar, k);
        EmptySlot(g, bar, k);
    }
    for (const PanelSlot& label : bar.labels)
        g.draw.SetObjectImage(label.object, 0);

    HideCannonAndSeed(g);
}
