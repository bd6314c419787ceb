#pragma once
struct GameContext;
// Runs step m_nSeqStep of the pass-end sequence; returns the delay in ms to the next main tick.
int PassEndStep(GameContext& g);
void FinaleTick(GameContext& g);     // one tick of timer 3
void FailureTick(GameContext& g);    // one tick of timer 4
// Closing during the pass-end sequence before its reward step: record the reward first.
void RecordPendingReward(GameContext& g);
