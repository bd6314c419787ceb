#pragma once
// On the first run the pack's test.ini is copied into the per-user data
// folder, and from then on the game reads only that copy. A modder who mends
// the pack's test.ini afterwards keeps playing the old kinds and passes; these
// tell when the two no longer agree, so the game and --check can say so.

#include <optional>
#include <string>

struct IniDocument;
class FileSystem;

// True when the kind and pass sections (names, keys and values, in file order)
// of the two documents differ. The setting section, the progress, is left out:
// it is meant to differ.
bool KindsAndPassesDiffer(const IniDocument& pack, const IniDocument& copy);

// The per-user copy of test.ini for a documents folder (a native path), as a
// native path: DOCS/Tesmar3DSet/test.ini.
std::string PerUserTestIni(const std::string& documentsDir);

// The words for the player and the modder, naming both files.
std::string StaleCopyNotice(const std::string& copyPath, const std::string& packPath);

// Reads both files; the notice when both were read and their kinds or passes
// differ, nothing otherwise (no copy yet, the same file, an unreadable one).
std::optional<std::string> CheckStaleCopy(const FileSystem& files, const std::string& packGamePath,
                                          const std::string& copyGamePath);
