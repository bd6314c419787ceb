#pragma once
// Which pictures a pass will show: a pass names every kind it sends when it
// starts, so the window can have their pictures read before the first of them
// walks in, instead of on the frame that first shows one.

#include <cstdint>
#include <vector>

#include "game/ObjectRecord.h"

// The image ids of the pass's kinds (every picture of a kind's group: its
// walking, attacking and dying frames and its shots), the kind that comes
// first leading, each id once. `withinTicks` >= 0: only the kinds the
// schedule sends within that many main ticks from now (its next entries whose
// waits add up to no more), the next entry's always.
std::vector<int32_t> PassKindImages(const PassRecord& pass, const std::vector<ImageEntry>& images,
                                    int64_t withinTicks = -1);
