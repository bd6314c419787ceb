/*
 * Turns a unit's attack into pooled shots or a strike and runs them to their end: Fire counts them
 * in liveWeapons, and ReleaseWeapon frees the unit when that count reaches zero.
 */
#pragma once
#include <cstdint>
#include <vector>
struct GameContext;
struct GameState;
struct ObjectRecord;
void Fire(GameContext& g, int i);
/* Returns the new shot's objectId, whereas CreateStrikeObject returns a pool index. */
int32_t CreateWeaponObject(GameContext& g, float x1, float y1, float z1, float x2, float y2, float z2, float dx,
                           float dy, float dz, const ObjectRecord& creature);
int CreateStrikeObject(GameContext& g, float x1, float y1, float z1, float x2, float y2, float z2,
                       const ObjectRecord& creature);
void WeaponStep(GameContext& g, int i);
void EffectStep(GameContext& g, int i);
int FindHitTarget(const GameState& state, int i);
std::vector<int> CollectSplashVictims(const GameState& state, float x1, float y1, float x2, float y2, int32_t side);
int FindCreatureById(const GameState& state, int32_t id);
bool BoxesOverlap(const ObjectRecord& a, const ObjectRecord& b);
void ReleaseWeapon(GameContext& g, int32_t id);
