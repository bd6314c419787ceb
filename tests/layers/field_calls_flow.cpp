// Written on purpose against the layers: a routine at the field's level that
// calls the main tick of flow/, above it. The field's library links only the
// libraries below it, so this must fail to link (see layer_link_test.cmake).
#include "flow/MainTick.h"
#include "game/GameContext.h"

int LayerCall(GameContext* g)
{
    if (g)
        MainTick(*g);
    return 0;
}
