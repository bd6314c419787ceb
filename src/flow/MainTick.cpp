#include "flow/MainTick.h"

#include "app/CKivDlg.h"
#include "field/BonusItem.h"
#include "field/Cannon.h"
#include "field/ObjectPool.h"
#include "field/Panels.h"
#include "flow/ResultSequences.h"
#include "flow/SpawnSchedule.h"
#include "flow/Visitor.h"

void MainTick(CKivDlg& dlg)
{
    dlg.KillTimer(7);

    // While the pass-end sequence runs, a tick is one step of it and nothing
    // else moves.
    if (dlg.m_nSeqStep > 0) {
        const int delay = PassEndStep(dlg);
        dlg.m_ctrlDraw.RefreshView();
        if (!dlg.m_bFinaleRunning)
            dlg.SetTimer(7, delay);
        return;
    }

    // The two gates draw in every play tick, also before a pass starts, so
    // the order of draws depends only on the number of ticks.
    BonusGate(dlg);
    if (dlg.m_bonusItem.code == 1)
        StepBonusItem(dlg);
    VisitorGate(dlg);
    if (dlg.m_bPlaying) {
        CannonUpkeep(dlg);
        SeedFlight(dlg);
        StepObjects(dlg);
    }
    StepPanels(dlg);
    if (dlg.m_bPlaying)
        RunSpawnSchedule(dlg);
    dlg.m_ctrlDraw.RefreshView();
    if (!dlg.m_bLossRunning)
        dlg.SetTimer(7, 50);
}
