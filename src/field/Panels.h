#pragma once
#include <cstdint>
#include <vector>
struct GameContext;
struct GameState;
struct Panel;
void FillPanel(GameContext& g, Panel& p, const std::vector<int32_t>& codes);
void ShowPanel(GameContext& g, Panel& p);
void CompactPanel(GameContext& g, Panel& p);
void FollowPointer(GameContext& g, Panel& p);
bool UnlockSlot(GameContext& g, Panel& p, int i);
int32_t KindPrice(const GameState& state, int32_t code);
void ClearField(GameContext& g);
void StepPanels(GameContext& g);
bool IsPanelBusy(const Panel& p);
void EmptySlot(GameContext& g, Panel& p, int i);
// Drops the picked mark of the carrier and hides its picture.
void ClearSelection(GameContext& g, Panel& p);
// Hides the panel's pictures; `forget` also drops the cards' remembered pictures.
void HidePanel(GameContext& g, Panel& p, bool forget);
// Index of the panel's carrier (its last slot with carrier set), or -1.
int CarrierIndex(const Panel& p);
// Writes slot k's price into its label picture and shows it on label k; false
// when there is no label picture.
bool DrawPriceLabel(GameContext& g, Panel& bar, int k);
// x of the price text for a price of L digits.
int32_t PriceLabelX(int digits);

// The card grid of a panel: a tenth of the panel as margin, eight columns and
// six rows in the rest. Single-precision results, computed in this order.
struct PanelGrid {
    float cw = 0, ch = 0;  // card width and height
    float x0 = 0;          // left edge of the first column
    float y0 = 0;          // lower edge of the first row
};
PanelGrid GridOf(const Panel& p);
// The next column's x: one step of card width + 0.025, in float.
float NextColumnX(float cx, float cw);
// The label picture's image id for bar slot k (0 when none or k beyond 6).
int32_t PriceLabelImage(const GameState& state, int k);
// Every label of the bar again: blank under an empty slot, else its price
// when the label picture exists.
void RedrawPriceLabels(GameContext& g, Panel& bar);
