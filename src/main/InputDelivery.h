#pragma once
// Hands an input to the game's dialog: what the player did and what a replay
// plays back go the same way. A recorded session writes the input first. A
// press the game refused shows its reason: the red sign over the card or the
// cell, the window's Refusal record and the pack's refusal sound, played
// through the game's sound table so the trace has it.

struct GameInput;
struct WindowParts;

void DeliverInput(WindowParts& parts, const GameInput& input);
// The player's own input: the same, unless the press guard holds it back
// (a press that would fire the cannon just after a refused placement), when
// the window shows why instead.
void DeliverPlayerInput(WindowParts& parts, const GameInput& input);
