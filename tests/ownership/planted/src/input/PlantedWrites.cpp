// Writes planted on purpose: input/ owns only InputState, so every write
// below to another part must be reported, each on its line.
#include "game/GameContext.h"

void PlantedWrites(GameContext& g, std::vector<int32_t>& other)
{
    g.state.m_nMoney = 0;
    g.state.m_nMoney += 5;
    ++g.state.m_nPassNum;
    g.state.m_nSeqStep--;
    g.state.m_selectionBar.slots[0].kind = 3;
    g.state.m_objects.push_back({});
    g.state.m_objects[2].x1 = 1.0f;
    g.state.m_cannon.aimAngle = 0.5f;
    std::swap(other, g.state.m_obtained);
    GameState* p = &g.state;
    p->m_bPlaying = true;
    g.state.m_bClickUsed = true;  // its own part: not reported
    if (g.state.m_nMoney == 0 || g.state.m_nMoney <= 3 || g.state.m_nMoney != 2)
        other.push_back(g.state.m_nMoney);  // reads: not reported
    // g.state.m_nMoney = 1;  a comment is not a write
    const char* text = "g.state.m_nMoney = 1;";
    (void)text;
}
