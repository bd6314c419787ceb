#pragma once
// Endless play after the campaign: waves built from the pack's enemies by the
// game's own random source, each stronger than the last, until one gets
// through. Nothing happens unless the pack switched endless play on.

#include <cstdint>

struct GameContext;
struct GameState;
struct PassRecord;

// The campaign has just been won: endless play is open from now on.
void NoteCampaignWon(GameContext& g);
// Puts the first wave in place of the pass; false when endless play is not
// open or the pack sends no enemy to build waves of.
bool StartEndless(GameContext& g);
// The wave on the field is beaten: counted, paid, and the next one comes.
void EndlessWaveCleared(GameContext& g);
// An enemy got through: the run is over.
void EndEndless(GameContext& g);
// Wave `wave` (from 1), drawn from the generator.
PassRecord BuildEndlessWave(GameState& state, int32_t wave);
// An enemy's hit points in wave `wave`: as the pack has them up to the fifth,
// then a tenth more for every wave after it, at most 127.
int8_t EndlessHitPoints(int8_t hp, int32_t wave);
