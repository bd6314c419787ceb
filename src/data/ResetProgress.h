#pragma once
// Starting again from the pack: the per-user copy of test.ini is replaced by
// the pack's (the old copy kept beside it as test.ini.bak) and the saved
// objects are deleted, so the next start plays the pack's kinds and passes
// from its own first pass. For the modder whose fixes to the pack's test.ini
// the game never read, because it plays the copy made on the first run.

#include <ostream>
#include <string>

// `resourcesDir` holds the pack's test.ini; the copy is in
// documentsDir/Tesmar3DSet/. Says on `out` what it did, one line a file.
// Returns 0 when done (or when there was nothing to reset), 1 when something
// could not be done; nothing is changed when the pack's test.ini or the old
// copy cannot be read, or the backup cannot be written.
int ResetProgress(const std::string& resourcesDir, const std::string& documentsDir, std::ostream& out);
