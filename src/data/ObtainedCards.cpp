#include "data/ObtainedCards.h"

#include <algorithm>

#include "game/ObjectRecord.h"

std::vector<int32_t> CardsToShow(const std::vector<ObjectRecord>& kinds, const std::vector<int32_t>& obtained,
                                 bool blankCard)
{
    // Sorted kind codes with a flag each: look-ups in log time and memory
    // bounded by the kinds, whatever the list holds.
    std::vector<std::pair<int32_t, bool>> known;
    known.reserve(kinds.size() + 1);
    if (blankCard)
        known.emplace_back(0, false);
    for (const ObjectRecord& k : kinds)
        if (blankCard || k.code != 0)
            known.emplace_back(k.code, false);
    std::sort(known.begin(), known.end());
    known.erase(std::unique(known.begin(), known.end()), known.end());

    std::vector<int32_t> cards;
    for (int32_t code : obtained) {
        const auto it = std::lower_bound(known.begin(), known.end(), std::make_pair(code, false));
        if (it == known.end() || it->first != code || it->second)
            continue;
        it->second = true;
        cards.push_back(code);
    }
    return cards;
}
