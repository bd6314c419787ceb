#include "flow/PassSelect.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/KeyTable.h"
#include "data/Progress.h"
#include "field/ModeButtons.h"
#include "field/Panels.h"
#include "flow/SpawnSchedule.h"
#include "game/GameContext.h"

bool ChoosePass(GameContext& g, int step)
{
    PassSelectState& s = g.state.m_passSelect;
    if (!s.shown || IsPanelBusy(g.state.m_collectionPanel))
        return false;
    const int64_t top = std::min<int64_t>(s.maxPass, static_cast<int64_t>(g.state.m_passes.size()));
    const int64_t next = int64_t{g.state.m_nPassNum} + step;
    if (next < 1 || next > top)
        return false;
    g.state.m_nPassNum = static_cast<int32_t>(next);
    // The chosen pass is whole: nothing of it has been played.
    g.state.m_nScrProc = 0;
    SelectCurrentPass(g);
    // Kept at once, so a game closed before the pass starts opens on it.
    // From here on the pass number no longer tells the highest reached, so
    // the progress must hold that too, also when read from a file without it.
    const std::string& path = g.state.m_strIniPath;
    WriteSetting(g, path, kMaxPassKey, std::to_string(s.maxPass));
    WriteSetting(g, path, "passnum", std::to_string(g.state.m_nPassNum));
    WriteSetting(g, path, "scrproc", "0");
    DrawPassNumber(g);
    return true;
}

void NotePassReached(GameContext& g)
{
    PassSelectState& s = g.state.m_passSelect;
    if (!s.enabled)
        return;
    // Past the last pass the campaign is won: every pass is open.
    const int32_t n = static_cast<int32_t>(g.state.m_passes.size());
    const int32_t reached = std::min(g.state.m_nPassNum, n);
    if (reached <= s.maxPass)
        return;
    s.maxPass = reached;
    WriteSetting(g, g.state.m_strIniPath, kMaxPassKey, std::to_string(reached));
}
