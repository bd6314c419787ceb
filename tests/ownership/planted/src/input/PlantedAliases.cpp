// Writes planted on purpose through a name taken first: a reference or a
// pointer to another part's member, to an element of it, or handed in as a
// parameter of a type only that part holds. Each write must be reported on
// its line; the reads, copies and const names below must not.
#include "game/GameContext.h"

void Nudge(CannonState& cannon, const SeedState& seed)
{
    cannon.aimAngle = seed.x;
    float angle = cannon.aimAngle;  // a read: not reported
    (void)angle;
}

void Lift(Panel& panel)
{
    PanelSlot& top = panel.slots[0];
    top.y += 1;
}

void PlantedAliases(GameContext& g, int i)
{
    Panel& p = g.state.m_collectionPanel;
    p.x = 1;
    PanelSlot& slot = p.slots[1];
    slot.kind = 2;
    ObjectRecord& o = g.state.m_objects[i];
    o.antibeat -= 1;
    auto* s = &g.state.m_selectionBar.slots[0];
    s->kind = 0;
    s = nullptr;  // the pointer itself: not reported
    int32_t* money = &g.state.m_nMoney;
    *money = 3;
    auto& kept = g.state.m_obtained;
    kept.push_back(1);
    for (ObjectRecord& each : g.state.m_objects)
        ++each.antibeat;

    const Panel& bar = g.state.m_selectionBar;
    const auto* shown = &g.state.m_selectionBar;
    if (bar.x == 1 || bar.x <= 2 || shown->w != 0)  // reads: not reported
        return;
    PanelSlot copy = g.state.m_selectionBar.slots[0];
    copy.kind = 9;  // a copy: not reported
    float& mx = g.state.m_fMouseX;
    mx = 1;  // input's own part: not reported
    {
        Panel& inner = g.state.m_selectionBar;
        (void)inner;
    }
    Panel inner;
    inner.x = 1;  // a local panel of the same name, after the reference's block: not reported
}
