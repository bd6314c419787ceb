#pragma once
// The short hints of a player's first pass: a card to choose, the start
// button, a free cell, a hungry unit and the cannon. Each points at its
// place while the game is at that step, and goes for good once the player
// has done what it says or clicked it away. Plain logic over the game state;
// the window draws the hint and keeps which are done in the settings.

#include <optional>
#include <string>
#include <vector>

struct GameState;

enum class Hint { Card, Start, Cell, Hungry, Cannon };
inline constexpr Hint kHints[] = {Hint::Card, Hint::Start, Hint::Cell, Hint::Hungry, Hint::Cannon};

// The names the settings file keeps them by: card, start, cell, hungry, cannon.
const char* HintName(Hint hint);
// The hints named in a settings value (a comma-separated list); unknown names are left out.
std::vector<Hint> ParseHints(const std::string& text);
std::string HintsText(const std::vector<Hint>& hints);

struct HintSpot {
    Hint hint = Hint::Card;
    float x = 0, y = 0;  // the scene point it points at
    bool cardPicked = false;  // the cell hint: the card is in hand, the point a free cell
};

// The hint for the game's step now, if one is due: only in pass 1, never
// one of `done`. The cell hint points at the bar's card until one is picked,
// then at a free cell.
std::optional<HintSpot> DueHint(const GameState& state, const std::vector<Hint>& done);
