#pragma once
// The lock on the data folder, taken by main before any game starts, held
// until the process ends (see platform/FolderLock.h).

#include <optional>
#include <ostream>
#include <string>

#include "platform/FolderLock.h"

// The data folder the game makes of a documents folder, spelled as the game
// spells it ("DOCS\Tesmar3DSet" below the resources folder's file system).
std::string GameDataFolder(const std::string& resourcesDir, const std::string& documentsDir);

// For a run without a window (headless, --reset-progress): false when another
// game holds the folder, after saying so on `err`; the caller exits with 2.
// Without a documents folder there is nothing to lock.
bool LockForRun(FolderLock& lock, const std::string& resourcesDir, const std::optional<std::string>& documentsDir,
                std::ostream& err);

// The message for a folder another game holds.
std::string AlreadyRunningText(const std::string& dataFolder);

// For the window: when another game holds the folder the player is told in a
// box (and on standard error) and false comes back; the caller exits.
bool LockWindow(FolderLock& lock, const std::string& resourcesDir, const std::optional<std::string>& documentsDir);
