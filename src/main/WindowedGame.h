#pragma once
#include <optional>
#include <string>

// Opens the game window and plays until it closes; the exit status. With a
// trace path, every traced call goes there as in the headless runner, with
// the window's own records (where the scene lands, pauses, refusals, screenshots).
int RunWindowedGame(const std::string& resourcesDir, const std::optional<std::string>& documentsDir,
                    const std::optional<std::string>& tracePath = std::nullopt);
