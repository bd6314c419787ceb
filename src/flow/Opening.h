#pragma once
struct GameContext;
void OpeningTick(GameContext& g);   // one tick of timer 5
void LoadingStep(GameContext& g);   // after picture 48
void SkipOpening(GameContext& g);   // a press during pictures 1..46
