/*
 * Sends out the current pass's enemies and starts its win or loss sequence.
 */
#pragma once
struct GameContext;
void RunSpawnSchedule(GameContext& g);
void OnPassLost(GameContext& g, int objectIndex);
void SelectCurrentPass(GameContext& g);
