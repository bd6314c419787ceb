#pragma once
// A recorded session plays to the same end only from the same saved
// progress: `--record FILE` keeps the game's data files as they were when the
// session began (test.ini, grect.dat, gaction.dat of DOCS/Tesmar3DSet) in
// FILE.documents/Tesmar3DSet, to be given as --documents (a copy of it: a run
// saves into its documents folder).

#include <optional>
#include <string>

// Copies the data files, before the game starts; the line the recording
// starts with to say which documents folder plays it.
std::string KeepStartingDocuments(const std::string& recordPath, const std::optional<std::string>& documentsDir);
