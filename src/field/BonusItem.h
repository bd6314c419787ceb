#pragma once
struct GameContext;
void BonusGate(GameContext& g);       // the gate of the main tick
void PlaceBonusItem(GameContext& g);
void StepBonusItem(GameContext& g);
// A press within one unit of a falling item catches it.
void CatchBonusItem(GameContext& g, double x, double y);
