#pragma once
#include <cstdint>
struct GameContext;
void VisitorGate(GameContext& g);    // the gate of the main tick
void VisitorTick(GameContext& g);    // one tick of timer 6
void CancelVisitor(GameContext& g);
// The visitor's picture of the given key, in its variant.
void ShowVisitorPicture(GameContext& g, int32_t key);
// The cursor the pointer shows, and whether it stands for the visitor.
void SetVisitorCursor(GameContext& g, const char* cursorFile, bool overVisitor);
