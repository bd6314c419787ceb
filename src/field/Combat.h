#pragma once
#include <cstdint>
struct GameContext;
bool CanAttack(const GameContext& g, int a);
int FindBlocker(const GameContext& g, int a);
int HitObjectById(GameContext& g, int32_t id, int8_t damage);
void MeleeHit(GameContext& g, int a);
void StrikeArea(GameContext& g, int a, int8_t damage);
void ApplyBeatStyle(GameContext& g, int a, int b);
void Death(GameContext& g, int victim, int killer);
