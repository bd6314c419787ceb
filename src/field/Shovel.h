#pragma once
// The shovel's rules: shown with the selection bar, picked by a click on it,
// put back by a right click, Esc or a click that digs nothing. Every routine
// does nothing when the pack has not switched the shovel on.

struct GameContext;

// Shows or hides the shovel beside the selection bar.
void ShowShovel(GameContext& g, bool show);
// Picks the shovel up (true) or puts it back (false); false when nothing changed.
bool HoldShovel(GameContext& g, bool hold);
// Takes the player's unit under (x, y) off the field: a sound, its death
// frames, half its price (rounded down) back. False when no unit stands there.
bool DigUnitAt(GameContext& g, double x, double y);
