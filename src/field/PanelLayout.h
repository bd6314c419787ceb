#pragma once
// The layout of both panels, made once for each pass set-up.

#include <cstdint>
#include <vector>

struct GameContext;
struct Panel;

// The collection panel: a card for each kind to show, rows of eight from the
// top left, then the start button, the pictures and the carrier.
void LayOutCollectionPanel(GameContext& g);
// The selection bar: the money counter, seven empty slots with a price label
// under each, the pictures and the carrier.
void LayOutSelectionBar(GameContext& g);
// A picture for the panel's background, each card and each label.
void CreatePanelPictures(GameContext& g, Panel& p);
// The carrier at the end of the cards, unless the panel is empty or has one.
void AddCarrier(GameContext& g, Panel& p);
// A pass left in the middle: the bar gets back the cards it had (`restore`,
// one kind a slot from the left), unlocked.
void RestoreBarCards(GameContext& g, const std::vector<int32_t>& restore);
