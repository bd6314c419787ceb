#pragma once
struct GameContext;
void VisitorGate(GameContext& g);    // the gate of the main tick
void VisitorTick(GameContext& g);    // one tick of timer 6
void CancelVisitor(GameContext& g);
