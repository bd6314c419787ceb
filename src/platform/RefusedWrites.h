#pragma once
// A folder the game may not write, made so from inside the process: while a
// folder is refused, every new file, replaced file and new folder at or below
// it fails with EACCES, as in a read-only folder. Unlike a folder's
// permissions this holds for root too, who may write anywhere, so the game's
// answer to a read-only folder can be checked under any user. Only tests
// refuse folders; the game never does.

#include <string>

// Refuses writes at or below `nativeFolder`; an empty path refuses none.
void RefuseWritesBelow(const std::string& nativeFolder);
// True, with errno set to EACCES, when a write to `nativePath` is refused.
bool WriteRefused(const std::string& nativePath);
