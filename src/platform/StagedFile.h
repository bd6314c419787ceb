#pragma once
// The kept outcomes of a start (pictures, sounds) are rewritten whole: each
// goes through a staged copy beside it, renamed over it, so a reader never
// meets half a file and a crash leaves the old one or the new one.

#include <string>

namespace staged_file {

// Where the copy is staged: a start that holds the data folder's lock
// removes one a crash left.
inline std::string StagedName(const std::string& file) { return file + ".part"; }

// Writes `text` as the whole of `file`; false (and no staged copy left) when
// it could not.
bool Replace(const std::string& file, const std::string& text);

}  // namespace staged_file
