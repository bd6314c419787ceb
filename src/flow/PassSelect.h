#pragma once
// Choosing which pass to play, and keeping the highest reached in the
// progress. Nothing happens unless the pack switched pass select on.

struct GameContext;

// One step back (-1) or on (+1) through the passes up to the highest reached;
// false when there is no pass that way or the arrows are not up.
bool ChoosePass(GameContext& g, int step);
// The pass number has just gone up after a win: a pass not reached before
// raises the highest, which is written to the progress at once.
void NotePassReached(GameContext& g);
