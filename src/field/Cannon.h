#pragma once
struct GameContext;
struct GameState;
void CannonUpkeep(GameContext& g);
void SeedFlight(GameContext& g);
void AimCannon(GameContext& g, float x, float y);
double SignedAngle(double ux, double uy, double vx, double vy);
void FireCannon(GameContext& g);
// The clearing of the field between passes: the seed falls, the cannon's
// picture goes until its next upkeep.
void HideCannonAndSeed(GameContext& g);
int FindEnemyAt(const GameState& state, float x, float y);
