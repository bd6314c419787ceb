#pragma once
// The enemy kinds the player has seen on the field, kept in the per-user
// test.ini as `[progress] seen=201_202`. Only the almanac reads it; a file
// without it reads as nothing seen.

#include <cstdint>
#include <string>
#include <vector>

class IniService;

std::vector<int32_t> ReadSeenEnemies(const IniService& ini, const std::string& iniPath);
// False, with the reason, when the file could not be written.
bool WriteSeenEnemies(const IniService& ini, const std::string& iniPath, const std::vector<int32_t>& codes,
                      std::string* error = nullptr);
