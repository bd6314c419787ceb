#pragma once
// What the player must hear of a session that is already over: a closing
// save that failed cannot be shown in a window that is closing, and a box
// that waited for a click would hold the process up at a logout. Such texts
// go to standard error at once and are kept in a small file of the data
// folder; the next start shows them, once, and removes the file.

#include <string>
#include <vector>

// The file beside the save, in the data folder.
inline constexpr const char* kClosingNotesFile = "tesmar-closing-notes.txt";
// At most this much of the file is read back (a planted file is not shown whole).
inline constexpr size_t kMaxClosingNotesBytes = 64 * 1024;

// Adds `texts` to the notes of `nativeFolder` (the data folder), written
// whole or not at all. False with the reason when the file cannot be written.
bool KeepClosingNotes(const std::string& nativeFolder, const std::vector<std::string>& texts,
                      std::string* error = nullptr);
// The notes kept there, oldest first; the file is removed, so each is shown once.
std::vector<std::string> TakeClosingNotes(const std::string& nativeFolder);
