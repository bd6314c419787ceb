#pragma once
#include <optional>
#include <string>

// The file of the data folder where the picture decoder keeps what each
// picture gave (platform/PictureOutcomes.h); empty without a documents folder.
std::string PictureOutcomesFile(const std::string& resourcesDir, const std::optional<std::string>& documentsDir);

// The same file in a data folder given as a native path.
std::string PictureOutcomesIn(const std::string& dataFolder);

// Its sibling where the sound devices keep what each sound gave
// (platform/SoundOutcomes.h); empty without a documents folder.
std::string SoundOutcomesFile(const std::string& resourcesDir, const std::optional<std::string>& documentsDir);
std::string SoundOutcomesIn(const std::string& dataFolder);
