#pragma once
// The part of the state that flow/ writes: where the game stands in its
// sequences (opening, play, pass end, loss, finale) and which pass it plays.

#include <cstdint>

#include "game/ObjectRecord.h"

struct FlowState {
    bool m_bFinaleRunning = false;
    int32_t m_nFinaleFrame = 1;
    bool m_bLossRunning = false;
    int32_t m_nLossFrame = 1;
    int32_t m_nOpeningFrame = 1;
    bool m_bPlaying = false;

    PassRecord m_curPass;
    int32_t m_nBannerObj = 0;
    int32_t m_nSeqStep = 0;
    int32_t m_nPassNum = 1;
    int32_t m_nScrProc = 0;
    bool m_bRewardRecorded = false;  // step 11 of the current pass-end sequence has run
};
