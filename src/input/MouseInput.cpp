// What the mouse does: the control reports presses, releases and moves in
// scene units, and each handler applies its rules in a fixed order.
#include "input/MouseInput.h"

#include <cmath>
#include <cstdint>

#include "app/CKivDlg.h"
#include "field/Cannon.h"
#include "field/ObjectPool.h"
#include "field/Panel.h"
#include "field/Panels.h"
#include "flow/Money.h"
#include "input/CardOps.h"
#include "sound/SoundTable.h"

namespace {

constexpr const char* kCursorOnVisitor = ".\\gameresource\\cur\\cursor1.cur";
constexpr const char* kCursorPressed = ".\\gameresource\\cur\\cursor2.cur";
constexpr const char* kCursorNormal = ".\\gameresource\\cur\\cursor3.cur";

bool VisitorOnScreen(CKivDlg& dlg)
{
    return dlg.m_nVisitorObj > 0 && dlg.m_ctrlDraw.GetObjectImage(dlg.m_nVisitorObj) > 0;
}

bool InsideVisitor(const CKivDlg& dlg, double x, double y)
{
    return dlg.m_fVisitorX1 < x && x < dlg.m_fVisitorX2 && dlg.m_fVisitorY1 < y && y < dlg.m_fVisitorY2;
}

int CountCardsInBar(const Panel& bar)
{
    int n = 0;
    for (const PanelSlot& s : bar.slots)
        if (s.kind > 0)
            ++n;
    return n;
}

// The cards the player can pick once the pass starts: the carrier is no card
// of the bar, least of all while it flies a card back to the collection
// panel, where it would never land once the panel is gone.
bool BarHasCardToPlay(const CKivDlg& dlg)
{
    if (dlg.m_oldRules.startCountsCarrier)
        return CountCardsInBar(dlg.m_selectionBar) > 0;
    for (const PanelSlot& s : dlg.m_selectionBar.slots)
        if (!s.carrier && s.kind > 0)
            return true;
    return false;
}

// Units stand on the five rows of the field, y from 0 up to 5; the column is
// the cell test's to judge.
bool OnTheRows(const CKivDlg& dlg, float y)
{
    return dlg.m_oldRules.placeInAnyRow || (y >= 0 && y < 5);
}

// Every click on the visitor pays, wherever the press falls it sounds.
void PressOnVisitor(CKivDlg& dlg, double x, double y)
{
    StopSoundEntry(dlg, 13);
    PlaySoundEntry(dlg, 20000, 13, false);
    dlg.m_ctrlDraw.SetCursorFile(kCursorPressed);
    dlg.m_bVisitorCursor = true;
    if (!InsideVisitor(dlg, x, y))
        return;
    EarnMoney(dlg, 2);
    ShowMoney(dlg, dlg.m_nMoney, true);
    StopSoundEntry(dlg, 13);
    PlaySoundEntry(dlg, 20000, 15, false);
    dlg.m_nVisitorImage = FindImage(dlg, 70000 + dlg.m_nVisitorVariant, 70005);
    dlg.m_ctrlDraw.SetObjectImage(dlg.m_nVisitorObj, dlg.m_nVisitorImage);
}

// Before a pass: send cards up, give them back, or start the pass.
void PressOnCollectionPanel(CKivDlg& dlg, float x, float y)
{
    Panel& panel = dlg.m_collectionPanel;
    Panel& bar = dlg.m_selectionBar;
    if (IsPanelBusy(panel))
        return;  // a card is still flying
    const int j = HitSlot(panel, x, y);
    if (j >= 0) {
        if (!bar.shown)
            return;
        const PanelSlot& card = panel.slots[j];
        if (card.role == 0 && !card.locked) {
            if (CountCardsInBar(bar) >= 7)
                return;
            const SlotPos k = FindFreeSlot(bar);
            if (k.index >= 0)
                SendCard(dlg, panel, j, card.x, card.y, k.x, k.y);
            LockSlot(dlg, panel, j);
        } else if (card.role == 1) {
            if (!BarHasCardToPlay(dlg))
                return;
            HidePanel(dlg, panel, false);
            dlg.m_bPlaying = true;
            StopSoundEntry(dlg, 6);
            StopSoundEntry(dlg, 11);
            PlaySoundEntry(dlg, 20000, 6, true);
        }
        return;
    }
    // Giving a chosen card back.
    if (!bar.shown || IsPanelBusy(bar))
        return;
    const int k = HitSlot(bar, x, y);
    if (k < 0 || bar.slots[k].role != 0 || bar.slots[k].locked)
        return;
    const PanelSlot& card = bar.slots[k];
    const SlotPos m = FindLockedCard(panel, card.kind);
    if (m.index >= 0)
        SendCard(dlg, bar, k, card.x, card.y, m.x, m.y);
    EmptySlot(dlg, bar, k);
}

// Drops the picked card; places a unit when the cell under the pointer is free.
void DropPickedCard(CKivDlg& dlg)
{
    Panel& bar = dlg.m_selectionBar;
    const int32_t p = PickedKind(bar);
    ClearSelection(dlg, bar);
    if (p <= 0)
        return;
    dlg.m_bClickUsed = true;
    // The pointer's last move decides the cell, not the press itself.
    const int32_t col = static_cast<int32_t>(dlg.m_fMouseX);
    const int32_t row = static_cast<int32_t>(dlg.m_fMouseY);
    if (!OnTheRows(dlg, dlg.m_fMouseY) || IsCellTaken(dlg, col, row))
        return;
    CreateObjectFromKind(dlg, p, static_cast<float>(col), static_cast<float>(row), 0.0f,
                         static_cast<float>(col + 1), static_cast<float>(row + 1), 0.0f, 1);
    const int i = FindCardByKind(bar, p);
    if (i < 0)
        return;
    PanelSlot& s = bar.slots[i];
    s.coolTotal = static_cast<int32_t>(static_cast<int64_t>(KindCoolTime(dlg, p)) * 20);
    s.coolLeft = s.coolTotal / 5;
    s.coolStep = s.h / 5;
    LockSlot(dlg, bar, i);
    SpendMoney(dlg, s.price);
    ShowMoney(dlg, dlg.m_nMoney, true);
}

// A click on a hungry unit feeds it, whether or not the money covers it.
bool RefillAt(CKivDlg& dlg, double x, double y)
{
    for (ObjectRecord& o : dlg.m_objects) {
        if (o.isFree != 0 || !(o.x1 < x && x < o.x2 && o.y1 < y && y < o.y2))
            continue;
        if (o.beattimes > 0 || o.eatstar <= 0)
            return false;
        RefreshKindStats(dlg, o.code, o);
        SpendMoney(dlg, o.eatstar);
        ShowMoney(dlg, dlg.m_nMoney, true);
        o.hungryShown = 0;
        PlaySoundEntry(dlg, 20000, 2, false);
        return true;
    }
    return false;
}

void PressOnField(CKivDlg& dlg, double x, double y)
{
    Panel& bar = dlg.m_selectionBar;
    if (bar.shown && !IsPanelBusy(bar)) {
        const int k = HitSlot(bar, static_cast<float>(x), static_cast<float>(y));
        if (k >= 0) {
            const PanelSlot& s = bar.slots[k];
            if (!s.locked && s.kind > 0 && s.price <= dlg.m_nMoney)
                PickCard(dlg, bar, k);
        }
    } else if (bar.shown && IsPanelBusy(bar)) {
        DropPickedCard(dlg);
    }

    const bool refilled = RefillAt(dlg, x, y);

    // A press that dropped a card never fires; the flag lasts one press.
    if (bar.shown && !refilled && !dlg.m_bClickUsed) {
        if (-1 < x && x < 1 && 0 < y && y < 2) {
            PlaySoundEntry(dlg, 20000, 13, false);
            FireCannon(dlg);
        }
    } else if (dlg.m_bClickUsed) {
        dlg.m_bClickUsed = false;
    }
}

void PressOnBonusItem(CKivDlg& dlg, double x, double y)
{
    ObjectRecord& item = dlg.m_bonusItem;
    if (item.code != 1 || item.stepMs != 0)
        return;
    const double dx = item.cx - x, dy = item.cy - y;
    if (std::sqrt(dx * dx + dy * dy) <= 1.0)
        item.stepMs = 1;  // caught: the reward steps follow in the main tick
}

}  // namespace

void MouseMove(CKivDlg& dlg, double x, double y)
{
    dlg.m_fMouseX = static_cast<float>(x);
    dlg.m_fMouseY = static_cast<float>(y);

    if (dlg.m_collectionPanel.shown)
        UpdateHover(dlg, dlg.m_collectionPanel, static_cast<float>(x), static_cast<float>(y));

    if (VisitorOnScreen(dlg) && dlg.m_fVisitorX1 > 0) {
        if (InsideVisitor(dlg, x, y)) {
            if (!dlg.m_bVisitorCursor) {
                dlg.m_ctrlDraw.SetCursorFile(kCursorOnVisitor);
                dlg.m_bVisitorCursor = true;
            }
        } else if (dlg.m_bVisitorCursor) {
            dlg.m_ctrlDraw.SetCursorFile(kCursorNormal);
            dlg.m_bVisitorCursor = false;
        }
    }

    if (dlg.m_selectionBar.shown && !dlg.m_collectionPanel.shown && !IsPanelBusy(dlg.m_selectionBar))
        AimCannon(dlg, static_cast<float>(x), static_cast<float>(y));
}

void MouseDown(CKivDlg& dlg, int16_t button, double x, double y)
{
    if (VisitorOnScreen(dlg))
        PressOnVisitor(dlg, x, y);

    // A press cuts the opening short: its last two pictures still follow.
    if (dlg.m_nOpeningFrame >= 1 && dlg.m_nOpeningFrame < 47) {
        StopSoundEntry(dlg, 4);
        StopSoundEntry(dlg, 5);
        StopSoundEntry(dlg, 11);
        PlaySoundEntry(dlg, 20000, 11, true);
        dlg.m_nOpeningFrame = 47;
    }

    if (dlg.m_kinds.empty())
        return;

    Panel& bar = dlg.m_selectionBar;
    if (button == 2) {
        if (!dlg.m_collectionPanel.shown && bar.shown && IsPanelBusy(bar))
            CancelPick(dlg, bar);
        return;
    }
    if (button != 1)
        return;

    if (dlg.m_collectionPanel.shown) {
        PressOnCollectionPanel(dlg, static_cast<float>(x), static_cast<float>(y));
        return;
    }
    PressOnField(dlg, x, y);
    PressOnBonusItem(dlg, x, y);
}

void MouseUp(CKivDlg& dlg, int16_t, double, double)
{
    if (VisitorOnScreen(dlg)) {
        dlg.m_ctrlDraw.SetCursorFile(kCursorOnVisitor);
        dlg.m_bVisitorCursor = true;
    }
}
