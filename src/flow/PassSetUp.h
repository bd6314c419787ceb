#pragma once
#include <string>
struct GameContext;
struct Panel;
void SetUpPass(GameContext& g, const std::string& path);
// The start button pressed with a card to play: the pass is played from the
// next main tick, to its own music.
void StartPlay(GameContext& g);
void CreatePanelPictures(GameContext& g, Panel& p);
void AddCarrier(GameContext& g, Panel& p);
