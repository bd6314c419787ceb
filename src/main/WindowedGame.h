#pragma once
#include <optional>
#include <string>

// Opens the game window and plays until it closes; the exit status. With a
// trace path, every traced call goes there as in the headless runner, with
// the window's own records (where the scene lands, pauses, refusals, screenshots).
// With a record path the session is written there as a headless script; with
// a replay path a script is played back in the window.
int RunWindowedGame(const std::string& resourcesDir, const std::optional<std::string>& documentsDir,
                    const std::optional<std::string>& tracePath = std::nullopt,
                    const std::optional<std::string>& recordPath = std::nullopt,
                    const std::optional<std::string>& replayPath = std::nullopt);
