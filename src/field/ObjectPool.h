#pragma once
#include <cstdint>

#include "game/FieldState.h"
#include "game/KindRoles.h"  // IsCreatureCode: the codes stepped as creatures without a key
struct GameContext;
struct GameState;
struct ObjectRecord;
int32_t CreateObjectFromKind(GameContext& g, int32_t code, float x1, float y1, float z1, float x2, float y2,
                             float z2, int32_t side);
bool IsCellTaken(const FieldState& state, int32_t x, int32_t y);
void StepObjects(GameContext& g);
// Index of the first free slot of the pool, or -1.
int FirstFreeSlot(const FieldState& state);
// Tells the pool index that slot i was created, reused, moved, freed or
// changed code, side or owner; every such change made during a pass over the
// pool is told before the next search.
void TouchSlot(FieldState& state, int i);

// Pacing of creatures and weapon objects: true when the object steps this
// tick, otherwise its gathered time grows by one tick (50 ms).
bool PaceStep(ObjectRecord& o);
// Shows image (group, key) on a picture object; a missing picture leaves the
// current one as it is.
void ShowPicture(GameContext& g, int32_t objectId, int32_t group, int32_t key);
// The creature that crossed the loss line (its index in m_objects, or any
// index out of the pool: none) is put back to the line, so it crosses once.
void HoldAtLossLine(FieldState& field, int objectIndex);
