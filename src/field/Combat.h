#pragma once
#include <cstdint>
struct GameContext;
struct GameState;
bool CanAttack(const GameState& state, int a);
int FindBlocker(const GameState& state, int a);
int HitObjectById(GameContext& g, int32_t id, int8_t damage);
void MeleeHit(GameContext& g, int a);
void StrikeArea(GameContext& g, int a, int8_t damage);
void ApplyBeatStyle(GameContext& g, int a, int b);
void Death(GameContext& g, int victim, int killer);
// The object stops being what it was and plays its death frames, then goes
// (the step of code 20000); no sound.
void PlayDeathFrames(GameContext& g, int victim);
