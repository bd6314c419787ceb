#pragma once
struct GameContext;
// The step of a creature whose pacing allows a step this tick.
void CreatureStep(GameContext& g, int i);
// Pushes `source` onto the frame stack in reverse, so its first entry is current.
#include "game/ObjectRecord.h"
void PushFramesReversed(PairList& frames, const PairList& source);
// Adds speed x vector to the rectangle and the centre: each product in double
// precision, each coordinate stored back as a float.
void MoveAlongVector(ObjectRecord& o, float speed);
