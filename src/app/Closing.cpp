// The closing order: save (unless a lost pass is on screen), stop the main
// tick, release the sounds.
#include "app/CKivDlg.h"
#include "data/Progress.h"
#include "flow/ResultSequences.h"
#include "game/Ids.h"
#include "sound/SoundTable.h"

void CKivDlg::OnDestroy()
{
    m_state.m_bClosing = true;
    if (!m_state.m_bLossRunning) {
        // Closing mid-way through the pass-end banner must not lose the reward
        // that the sequence would have recorded a moment later.
        RecordPendingReward(m_context);
        SaveProgress(m_context, m_state.m_strIniPath);
    }
    KillTimer(timer::kMain);
    ReleaseSounds(m_soundTable);
}
