#pragma once
struct GameContext;
void CannonUpkeep(GameContext& g);
void SeedFlight(GameContext& g);
void AimCannon(GameContext& g, float x, float y);
double SignedAngle(double ux, double uy, double vx, double vy);
void FireCannon(GameContext& g);
int FindEnemyAt(const GameContext& g, float x, float y);
