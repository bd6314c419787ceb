#pragma once
#include <string>
struct GameContext;
void SetUpPass(GameContext& g, const std::string& path);
// The start button pressed with a card to play: the pass is played from the
// next main tick, to its own music.
void StartPlay(GameContext& g);
