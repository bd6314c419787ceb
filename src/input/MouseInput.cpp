// What the mouse does: the control reports presses, releases and moves in
// scene units, and each handler applies its rules in a fixed order.
#include "input/MouseInput.h"

#include <cmath>
#include <cstdint>

#include "field/BonusItem.h"
#include "field/Cannon.h"
#include "field/CardOps.h"
#include "field/Money.h"
#include "field/ObjectPool.h"
#include "field/Refill.h"
#include "field/Panels.h"
#include "field/Shovel.h"
#include "flow/Endless.h"
#include "flow/Opening.h"
#include "flow/PassSelect.h"
#include "flow/PassSetUp.h"
#include "flow/Visitor.h"
#include "game/CursorFiles.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/Panel.h"
#include "sound/SoundTable.h"

namespace {

bool VisitorOnScreen(GameContext& g)
{
    return g.state.m_nVisitorObj > 0 && g.draw.GetObjectImage(g.state.m_nVisitorObj) > 0;
}

bool InsideVisitor(const GameContext& g, double x, double y)
{
    return g.state.m_fVisitorX1 < x && x < g.state.m_fVisitorX2 && g.state.m_fVisitorY1 < y && y < g.state.m_fVisitorY2;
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
bool BarHasCardToPlay(const GameState& state)
{
    for (const PanelSlot& s : state.m_selectionBar.slots)
        if (!s.carrier && s.kind > 0)
            return true;
    return false;
}

// Units stand on the five rows of the field, y from 0 up to 5; the column is
// the cell test's to judge.
bool OnTheRows(float y)
{
    return y >= 0 && y < 5;
}

// Every click on the visitor pays, wherever the press falls it sounds.
void PressOnVisitor(GameContext& g, double x, double y)
{
    StopSoundEntry(g.sound, sound::kPress);
    PlaySoundEntry(g.sound, sound::kGameGroup, sound::kPress, false);
    SetVisitorCursor(g, kCursorPressed, true);
    if (!InsideVisitor(g, x, y))
        return;
    EarnMoney(g.state, 2);
    ShowMoney(g, g.state.m_nMoney, true);
    StopSoundEntry(g.sound, sound::kPress);
    PlaySoundEntry(g.sound, sound::kGameGroup, sound::kVisitorHit, false);
    ShowVisitorPicture(g, picture::kVisitorHit);
}

void StartPlaying(GameContext& g)
{
    HidePanel(g, g.state.m_collectionPanel, false);
    StartPlay(g);
}

// The arrows of the pass select and the endless button, when the pack has
// them and they are up; true when the press was theirs.
bool PressOnModeButtons(GameContext& g, float x, float y)
{
    const PassSelectState& s = g.state.m_passSelect;
    if (s.shown && s.left.Contains(x, y)) {
        ChoosePass(g, -1);
        return true;
    }
    if (s.shown && s.right.Contains(x, y)) {
        ChoosePass(g, +1);
        return true;
    }
    const EndlessState& e = g.state.m_endless;
    if (!e.shown || !e.button.Contains(x, y))
        return false;
    // Like the start button: a card to play, and none still flying.
    if (BarHasCardToPlay(g.state) && StartEndless(g))
        StartPlaying(g);
    return true;
}

// Before a pass: send cards up, give them back, or start the pass.
void PressOnCollectionPanel(GameContext& g, float x, float y)
{
    Panel& panel = g.state.m_collectionPanel;
    Panel& bar = g.state.m_selectionBar;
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
                SendCard(g, panel, j, card.x, card.y, k.x, k.y);
            LockSlot(g, panel, j);
        } else if (card.role == 1) {
            if (!BarHasCardToPlay(g.state))
                return;
            StartPlaying(g);
        }
        return;
    }
    if (PressOnModeButtons(g, x, y))
        return;
    // Giving a chosen card back.
    if (!bar.shown || IsPanelBusy(bar))
        return;
    const int k = HitSlot(bar, x, y);
    if (k < 0 || bar.slots[k].role != 0 || bar.slots[k].locked)
        return;
    const PanelSlot& card = bar.slots[k];
    const SlotPos m = FindLockedCard(panel, card.kind);
    if (m.index >= 0)
        SendCard(g, bar, k, card.x, card.y, m.x, m.y);
    EmptySlot(g, bar, k);
}

// Drops the picked card; places a unit when the cell under the pointer is
// free. A taken cell, or one off the six columns, refuses the card; off the
// rows it is only dropped.
PressRefusal DropPickedCard(GameContext& g)
{
    Panel& bar = g.state.m_selectionBar;
    const int32_t p = PickedKind(bar);
    ClearSelection(g, bar);
    if (p <= 0)
        return {};
    g.state.m_bClickUsed = true;
    // The pointer's last move decides the cell, not the press itself.
    const int32_t col = static_cast<int32_t>(g.state.m_fMouseX);
    const int32_t row = static_cast<int32_t>(g.state.m_fMouseY);
    if (IsCellTaken(g.state, col, row))
        return {col < 0 || col > 5 ? Refusal::OutsideColumns : Refusal::TakenCell, static_cast<float>(col),
                static_cast<float>(row), 1, 1};
    if (!OnTheRows(g.state.m_fMouseY))
        return {};
    CreateObjectFromKind(g, p, static_cast<float>(col), static_cast<float>(row), 0.0f,
                         static_cast<float>(col + 1), static_cast<float>(row + 1), 0.0f, 1);
    SpendPlacedCard(g, bar, p);
    return {};
}

PressRefusal PressOnField(GameContext& g, double x, double y)
{
    PressRefusal refused;
    Panel& bar = g.state.m_selectionBar;
    if (bar.shown && !IsPanelBusy(bar)) {
        const int k = HitSlot(bar, static_cast<float>(x), static_cast<float>(y));
        if (k >= 0) {
            const PanelSlot& s = bar.slots[k];
            if (!s.locked && s.kind > 0 && s.price <= g.state.m_nMoney)
                PickCard(g, bar, k);
            else if (s.kind > 0)
                refused = {s.locked ? Refusal::CoolDown : Refusal::Money, s.x, s.y, s.w, s.h};
        }
    } else if (bar.shown && IsPanelBusy(bar)) {
        refused = DropPickedCard(g);
    }

    const bool refilled = RefillAt(g, x, y);

    // A press that dropped a card never fires; the flag lasts one press.
    if (bar.shown && !refilled && !g.state.m_bClickUsed) {
        if (-1 < x && x < 1 && 0 < y && y < 2) {
            PlaySoundEntry(g.sound, sound::kGameGroup, sound::kPress, false);
            FireCannon(g);
        }
    } else if (g.state.m_bClickUsed) {
        g.state.m_bClickUsed = false;
    }
    return refused;
}

// The shovel takes the press whole: picked up by a click on it, it digs at
// the next click and goes back whether or not a unit stood there.
bool PressWithShovel(GameContext& g, double x, double y)
{
    const ShovelState& s = g.state.m_shovel;
    if (!s.enabled || !s.shown)
        return false;
    if (s.picked) {
        if (!s.Contains(x, y))
            DigUnitAt(g, x, y);
        HoldShovel(g, false);
        return true;
    }
    if (s.Contains(x, y) && !IsPanelBusy(g.state.m_selectionBar))
        return HoldShovel(g, true);
    return false;
}

}  // namespace

void MouseMove(GameContext& g, double x, double y)
{
    g.state.m_fMouseX = static_cast<float>(x);
    g.state.m_fMouseY = static_cast<float>(y);

    if (g.state.m_collectionPanel.shown)
        UpdateHover(g, g.state.m_collectionPanel, static_cast<float>(x), static_cast<float>(y));

    if (VisitorOnScreen(g) && g.state.m_fVisitorX1 > 0) {
        if (InsideVisitor(g, x, y)) {
            if (!g.state.m_bVisitorCursor)
                SetVisitorCursor(g, kCursorOnVisitor, true);
        } else if (g.state.m_bVisitorCursor) {
            SetVisitorCursor(g, kCursorNormal, false);
        }
    }

    if (g.state.m_selectionBar.shown && !g.state.m_collectionPanel.shown && !IsPanelBusy(g.state.m_selectionBar))
        AimCannon(g, static_cast<float>(x), static_cast<float>(y));
}

PressRefusal MouseDown(GameContext& g, int16_t button, double x, double y)
{
    if (VisitorOnScreen(g))
        PressOnVisitor(g, x, y);

    // A press cuts the opening short: its last two pictures still follow.
    SkipOpening(g);

    if (g.state.m_kinds.empty())
        return {};

    Panel& bar = g.state.m_selectionBar;
    if (button == 2) {
        if (HoldShovel(g, false))
            return {};
        if (!g.state.m_collectionPanel.shown && bar.shown && IsPanelBusy(bar))
            CancelPick(g, bar);
        return {};
    }
    if (button != 1)
        return {};

    if (g.state.m_collectionPanel.shown) {
        PressOnCollectionPanel(g, static_cast<float>(x), static_cast<float>(y));
        return {};
    }
    if (PressWithShovel(g, x, y))
        return {};
    const PressRefusal refused = PressOnField(g, x, y);
    CatchBonusItem(g, x, y);
    return refused;
}

void MouseUp(GameContext& g, int16_t, double, double)
{
    if (VisitorOnScreen(g))
        SetVisitorCursor(g, kCursorOnVisitor, true);
}
