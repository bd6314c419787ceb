// The same routine calling down into game/ instead: it links, so the failure
// of its upward twin comes from the layers and from nothing else.
#include "game/GameContext.h"
#include "game/Random.h"

int LayerCall(GameContext* g)
{
    return g ? RandInt(g->state, 0, 1) : 0;
}
