#pragma once
struct GameContext;
void BonusGate(GameContext& g);       // the gate of the main tick
void PlaceBonusItem(GameContext& g);
void StepBonusItem(GameContext& g);
