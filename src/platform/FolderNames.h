#pragma once
// Names of a folder's entries looked up with letter case ignored, as Windows
// finds files. A folder is listed once and its listing kept while the folder
// stays as it was, so a game that names many missing pictures or sounds does
// not read the same folder again for each of them.

#include <string>

// The name of the entry of `folder` that equals `name` when ASCII letter case
// is ignored (the first such entry in the folder's listing order), or an
// empty string when there is none or the folder cannot be read.
std::string FindNameIgnoringCase(const std::string& folder, const std::string& name);
