#pragma once
#include <string>
struct GameContext;
struct Panel;
void SetUpPass(GameContext& g, const std::string& path);
void CreatePanelPictures(GameContext& g, Panel& p);
void AddCarrier(GameContext& g, Panel& p);
