// The owner's own writes are never reported.
#include "game/GameContext.h"

void OwnWrites(GameContext& g)
{
    g.state.m_nMoney = 10;
    g.state.m_objects.clear();
    g.state.m_nSeqStep = 1;  // flow's: reported
}

void OwnAliases(GameContext& g)
{
    Panel& bar = g.state.m_selectionBar;
    bar.shown = true;
    auto& pass = g.state.m_curPass;
    pass.spawns.clear();  // flow's: reported
}
