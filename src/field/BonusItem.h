#pragma once
struct GameContext;
// The gate of the main tick; it stays shut while a pass ends or is lost.
void BonusGate(GameContext& g, bool passEnding);
void PlaceBonusItem(GameContext& g);
void StepBonusItem(GameContext& g);
// A press within one unit of a falling item catches it.
void CatchBonusItem(GameContext& g, double x, double y);
