// Where the panels' cards stand: the collection panel's grid of the kinds the
// player has, the bar's seven empty slots with their price labels, and the
// carrier of each; and the bar's cards put back when a pass is resumed.
#include "field/PanelLayout.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "data/ObtainedCards.h"
#include "field/Money.h"
#include "field/Panels.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/ImageTable.h"
#include "game/Panel.h"

namespace {

constexpr int kBarSlots = 7;

}  // namespace

void CreatePanelPictures(GameContext& g, Panel& p)
{
    CTesmarctrl1& ctrl = g.draw;
    p.background = ctrl.AddImageObject(p.x, p.y, 2.0f, p.x + p.w, p.y + p.h, 2.0f, 0);
    for (PanelSlot& s : p.slots)
        s.object = ctrl.AddImageObject(s.x, s.y, 2.0f, s.x + s.w, s.y + s.h, 2.0f, 0);
    for (PanelSlot& s : p.labels)
        s.object = ctrl.AddImageObject(s.x, s.y, 2.2f, s.x + s.w, s.y + s.h, 2.2f, 0);
}

void AddCarrier(GameContext& g, Panel& p)
{
    if (p.slots.empty() || CarrierIndex(p) >= 0)
        return;
    // It starts where the first card is, one step in front of the cards.
    PanelSlot c = p.slots.front();
    c.kind = 0;
    c.variant = 0;
    c.moveTimer = 150;
    c.carrier = 1;
    c.object = g.draw.AddImageObject(c.x, c.y, 2.1f, c.x + c.w, c.y + c.h, 2.1f, 0);
    p.slots.push_back(std::move(c));
}

void LayOutCollectionPanel(GameContext& g)
{
    Panel& p = g.state.m_collectionPanel;
    p.x = 0.0f, p.y = 0.0f, p.w = 6.0f, p.h = 5.0f;
    p.backgroundGroup = picture::kPanelGroup;
    p.backgroundKey = picture::kSelectionBar;

    // Rows of eight from the top left; no lower limit, as the game has none.
    const PanelGrid grid = GridOf(p);
    float cx = grid.x0, cy = grid.y0;
    const std::vector<int32_t> cards = CardsToShow(g.state.m_kinds, g.state.m_obtained, g.state.m_blankCard);
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i > 0 && i % 8 == 0) {
            cy -= grid.ch;
            cx = grid.x0;
        }
        PanelSlot s;
        s.x = cx, s.y = cy, s.w = grid.cw, s.h = grid.ch;
        s.kind = cards[i];
        s.variant = 0;
        s.price = KindPrice(g.state, s.kind);
        p.slots.push_back(s);
        cx = NextColumnX(cx, grid.cw);
    }

    // The start button, centred across the panel near its bottom edge.
    PanelSlot start;
    // In float, like the card grid.
    start.w = (p.w - 2.0f * 0.1f * p.w) * 0.5f;
    start.h = p.h * 0.09f;
    start.x = grid.x0 + 0.5f * start.w;
    start.y = p.y + 0.1f * start.h;
    start.kind = picture::kPanelGroup;
    start.variant = picture::kStartButton;
    start.hoverKey = picture::kStartButtonHover;
    start.role = 1;
    p.slots.push_back(start);

    CreatePanelPictures(g, p);
    AddCarrier(g, p);
}

void LayOutSelectionBar(GameContext& g)
{
    Panel& p = g.state.m_selectionBar;
    p.x = 0.0f, p.y = 5.0f, p.w = 6.0f, p.h = 1.25f;
    p.backgroundGroup = picture::kPanelGroup;
    p.backgroundKey = picture::kCollectionPanel;

    CreateMoneyCounter(g, 0.0f, 4.875f, 0.75f, 1.0f);

    for (int k = 0; k < kBarSlots; ++k) {
        const float x = static_cast<float>(0.75 + 0.75 * k);
        PanelSlot card;
        card.x = x, card.y = 5.375f, card.w = 0.75f, card.h = 0.75f;
        p.slots.push_back(card);
        PanelSlot label;
        label.x = x, label.y = 5.125f, label.w = 0.75f, label.h = 0.25f;
        p.labels.push_back(label);
    }

    CreatePanelPictures(g, p);
    AddCarrier(g, p);
}

void RestoreBarCards(GameContext& g, const std::vector<int32_t>& restore)
{
    Panel& bar = g.state.m_selectionBar;
    for (int k = 0; k < static_cast<int>(restore.size()) && k < kBarSlots && k < static_cast<int>(bar.slots.size());
         ++k) {
        PanelSlot& s = bar.slots[k];
        s.kind = restore[k];
        s.price = KindPrice(g.state, s.kind);
        g.draw.SetObjectImage(s.object, s.kind == 0 ? 0 : FindImage(g.state, s.kind, 0));
        UnlockSlot(g, bar, k);
    }
}
