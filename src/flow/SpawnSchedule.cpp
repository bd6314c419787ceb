#include "flow/SpawnSchedule.h"

#include "app/CKivDlg.h"
#include "field/ObjectPool.h"

// One less in 32 bits, wrapping like the game's integers: a row or column read
// from the data may be the lowest int32, and plain subtraction would overflow.
static float OneLess(int32_t v)
{
    return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(v) - 1u));
}

void RunSpawnSchedule(CKivDlg& dlg)
{
    if (dlg.m_passes.empty())
        return;
    auto& spawns = dlg.m_curPass.spawns;
    if (!spawns.empty()) {
        SpawnEntry& e = spawns.back();
        if (e.delay > 0) {
            e.delay -= 1;
            return;
        }
        // A kind of 0 or less holds the schedule here for good.
        if (e.kind <= 0)
            return;
        const SpawnEntry entry = e;
        CreateObjectFromKind(dlg, entry.kind, OneLess(entry.column), OneLess(entry.row), 0.0f,
                             static_cast<float>(entry.column), static_cast<float>(entry.row), 0.0f, -1);
        spawns.pop_back();
    }
    if (!spawns.empty() || dlg.m_nSeqStep != 0)
        return;
    for (const ObjectRecord& o : dlg.m_objects)
        if (o.isFree == 0 && o.friend_ < 0)
            return;
    dlg.m_nSeqStep = 1;
}

void OnPassLost(CKivDlg& dlg, int objectIndex)
{
    if (objectIndex >= 0 && objectIndex < static_cast<int>(dlg.m_objects.size()))
        dlg.m_objects[objectIndex].x1 = 0;
    dlg.m_bLossRunning = true;
    dlg.KillTimer(7);
    dlg.SetTimer(4, 100);
}

void SelectCurrentPass(CKivDlg& dlg)
{
    const int64_t i = static_cast<int64_t>(dlg.m_nPassNum) - 1;
    const int64_t n = static_cast<int64_t>(dlg.m_passes.size());
    if (i >= 0 && i < n) {
        dlg.m_curPass = dlg.m_passes[static_cast<size_t>(i)];
    } else if (i < 0) {
        dlg.m_nPassNum = 1;
        dlg.m_nScrProc = -1;
        if (!dlg.m_passes.empty())
            dlg.m_curPass = dlg.m_passes[0];
    }
}
