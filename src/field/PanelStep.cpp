// The per-tick work on the panels (a card flying between them, the picked
// card following the pointer, the cool-down covers) and the clearing of the
// field at the end of a pass.
#include <cstdint>

#include "app/CKivDlg.h"
#include "field/ObjectPool.h"
#include "field/Panel.h"
#include "field/Panels.h"
#include "flow/Money.h"

namespace {

// One step of a carrier's flight, every third tick (150 ms of 50 ms ticks).
// True when this step was the last one.
bool FlightStep(CKivDlg& dlg, PanelSlot& c)
{
    c.moveTimer = static_cast<int16_t>(c.moveTimer + 50);
    if (c.moveTimer < 150)
        return false;
    c.moveTimer = 0;
    const auto [dx, dy] = c.path.back();
    c.x += dx;
    c.y += dy;
    dlg.m_ctrlDraw.SetObjectRect(c.object, c.x, c.y, 2.1f, c.x + c.w, c.y + c.h, 2.1f);
    c.path.pop_back();
    return c.path.empty();
}

// A card chosen on the collection panel reaches the selection bar.
void CardArrivesInBar(CKivDlg& dlg, PanelSlot& c)
{
    Panel& bar = dlg.m_selectionBar;
    if (bar.shown) {
        for (int k = 0; k < static_cast<int>(bar.slots.size()); ++k) {
            PanelSlot& s = bar.slots[k];
            if (s.carrier || s.kind != 0 || s.variant != 0)
                continue;
            s.kind = c.kind;
            s.variant = c.variant;
            s.price = c.price;
            dlg.m_ctrlDraw.SetObjectImage(s.object, FindImage(dlg, s.kind, s.variant));
            if (k <= 6)
                DrawPriceLabel(dlg, bar, k);
            break;
        }
    }
    // A full bar drops the card: it was only ever a picture in flight.
    c.kind = 0;
    c.variant = 0;
    dlg.m_ctrlDraw.SetObjectImage(c.object, 0);
}

// A card given back from the selection bar reaches its place on the panel.
void CardReturnsToPanel(CKivDlg& dlg, PanelSlot& c)
{
    Panel& panel = dlg.m_collectionPanel;
    Panel& bar = dlg.m_selectionBar;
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
    UnlockSlot(dlg, panel, m);
    const int32_t price = c.price;
    c.kind = 0;
    c.variant = 0;
    c.picked = 0;
    dlg.m_ctrlDraw.SetObjectImage(c.object, 0);
    CompactPanel(dlg, bar);
    EarnMoney(dlg, price);
    ShowMoney(dlg, dlg.m_nMoney, true);
    RedrawPriceLabels(dlg, bar);
}

void CoolDown(CKivDlg& dlg, Panel& bar)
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
        dlg.m_ctrlDraw.SetObjectRect(s.cover, s.x, s.y + s.coolStage * s.coolStep, 2.05f, s.x + s.w, s.y + s.h,
                                     2.05f);
        if (s.coolStage >= 5)
            UnlockSlot(dlg, bar, i);
    }
}

}  // namespace

void StepPanels(CKivDlg& dlg)
{
    Panel& panel = dlg.m_collectionPanel;
    Panel& bar = dlg.m_selectionBar;

    if (panel.shown) {
        const int ci = CarrierIndex(panel);
        if (ci >= 0 && !panel.slots[ci].path.empty()) {
            PanelSlot& c = panel.slots[ci];
            if (FlightStep(dlg, c) && c.kind > 0)
                CardArrivesInBar(dlg, c);
        }
    }

    if (!bar.shown)
        return;
    if (panel.shown) {
        const int ci = CarrierIndex(bar);
        if (ci >= 0 && !bar.slots[ci].path.empty()) {
            PanelSlot& c = bar.slots[ci];
            if (FlightStep(dlg, c) && c.kind > 0)
                CardReturnsToPanel(dlg, c);
        }
        return;
    }
    if (IsPanelBusy(bar))
        FollowPointer(dlg, bar);
    CoolDown(dlg, bar);
}

void ClearField(CKivDlg& dlg)
{
    for (ObjectRecord& o : dlg.m_objects) {
        if (o.isFree != 0)
            continue;
        dlg.m_ctrlDraw.SetObjectImage(o.objectId, 0);
        o.isFree = 1;
        o.pauseMs = 0;
        o.targetId = 0;
        o.attackState = 0;
        o.stepMs = 0;
    }

    Panel& bar = dlg.m_selectionBar;
    if (!bar.shown)
        return;
    for (int k = 0; k < static_cast<int>(bar.slots.size()); ++k) {
        UnlockSlot(dlg, bar, k);
        EmptySlot(dlg, bar, k);
    }
    for (const PanelSlot& label : bar.labels)
        dlg.m_ctrlDraw.SetObjectImage(label.object, 0);

    if (dlg.m_seed.stepMs == 1) {
        dlg.m_ctrlDraw.SetObjectImage(dlg.m_seed.objectId, 0);
        dlg.m_seed.stepMs = 0;
    }
    if (dlg.m_cannon.code == 1) {
        dlg.m_ctrlDraw.SetObjectImage(dlg.m_cannon.objectId, 0);
        dlg.m_cannon.stepMs = 0;
    }
}
