#include "flow/MainTick.h"

#include "field/BonusItem.h"
#include "field/Cannon.h"
#include "field/ObjectPool.h"
#include "field/Panels.h"
#include "flow/ResultSequences.h"
#include "flow/SpawnSchedule.h"
#include "flow/Visitor.h"
#include "game/GameContext.h"
#include "game/Ids.h"

void MainTick(GameContext& g)
{
    g.KillTimer(timer::kMain);

    // While the pass-end sequence runs, a tick is one step of it and nothing
    // else moves.
    if (g.state.m_nSeqStep > 0) {
        const int delay = PassEndStep(g);
        g.draw.RefreshView();
        if (!g.state.m_bFinaleRunning)
            g.SetTimer(timer::kMain, delay);
        return;
    }

    // The two gates draw in every play tick, also before a pass starts, so
    // the order of draws depends only on the number of ticks.
    BonusGate(g, g.state.m_nSeqStep != 0 || g.state.m_nLossFrame != 1);
    if (g.state.m_bonusItem.present)
        StepBonusItem(g);
    VisitorGate(g);
    if (g.state.m_bPlaying) {
        CannonUpkeep(g);
        SeedFlight(g);
        StepObjects(g);
    }
    StepPanels(g);
    if (g.state.m_bPlaying)
        RunSpawnSchedule(g);
    g.draw.RefreshView();
    if (!g.state.m_bLossRunning)
        g.SetTimer(timer::kMain, 50);
}
