#include "field/Refill.h"

#include "field/CardOps.h"
#include "field/Money.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/ObjectRecord.h"
#include "sound/SoundTable.h"

bool RefillAt(GameContext& g, double x, double y)
{
    for (ObjectRecord& o : g.state.m_objects) {
        if (o.isFree != 0 || !(o.x1 < x && x < o.x2 && o.y1 < y && y < o.y2))
            continue;
        // One already fed, or a kind that never eats, takes the click as any other.
        if (o.beattimes > 0 || o.eatstar <= 0)
            return false;
        RefreshKindStats(g.state, o.code, o);
        SpendMoney(g.state, o.eatstar);
        ShowMoney(g, g.state.m_nMoney, true);
        o.hungryShown = 0;
        PlaySoundEntry(g.sound, sound::kGameGroup, sound::kRefill, false);
        return true;
    }
    return false;
}
