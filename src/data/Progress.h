#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/ProgressState.h"

struct GameContext;
void ReadObtainedKinds(GameContext& g, const std::string& path, std::vector<int32_t>& codes);
bool AddObtainedKind(GameContext& g, const std::string& path, int32_t code);
void SaveProgress(GameContext& g, const std::string& path);
// After the last pass: no spawn entries are left to come, so the next start
// plays its pass whole. False when the file could not be written.
bool ClearSpawnProgress(GameContext& g, const std::string& path);
void ReadLastSelection(GameContext& g, std::vector<int32_t>& codes);
// Nothing to restore until the saved selection is read again.
void ForgetLastSelection(ProgressState& progress);
// Writes one "setting" value; a failure is reported to the player once per run.
bool WriteSetting(GameContext& g, const std::string& path, const std::string& key, const std::string& value);
// Tells the player, once per run, that a save did not reach the disk: which
// file and why. The game goes on.
void ReportSaveFailure(GameContext& g, const std::string& file, const std::string& reason);
