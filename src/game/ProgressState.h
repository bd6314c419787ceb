#pragma once
// The part of the state that data/ writes: where the player's progress lives
// and what of it is held in memory.

#include <cstdint>
#include <string>
#include <vector>

struct ProgressState {
    std::string m_strDataDir;   // per-user data folder, game-style, ends with "\"
    std::string m_strIniPath;
    std::vector<int32_t> m_obtained;
    std::vector<int32_t> m_lastSel;  // the "lastsel" restore list of the pass set-up
    bool m_bSaveFailureShown = false;  // a failed save is reported once per run
};
