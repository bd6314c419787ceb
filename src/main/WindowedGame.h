#pragma once
#include <optional>
#include <string>

// Opens the game window and plays until it closes; the exit status.
int RunWindowedGame(const std::string& resourcesDir, const std::optional<std::string>& documentsDir);
