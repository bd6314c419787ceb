#pragma once
// Which obtained codes get a card on the collection panel.

#include <cstdint>
#include <vector>

struct ObjectRecord;

// Each code once, where it was first obtained, and only codes that name a
// kind; 0 (the empty card a leading "_" gives) is kept once as the game
// always showed it, unless the pack asks for no blank card. A long or damaged
// "getanimal" value then costs one card per kind, not one per piece.
std::vector<int32_t> CardsToShow(const std::vector<ObjectRecord>& kinds, const std::vector<int32_t>& obtained,
                                 bool blankCard);
