#pragma once
struct GameContext;
// One tick of timer 7: the pass-end step, or one tick of play.
void MainTick(GameContext& g);
