#pragma once
#include <optional>
#include <string>

// The file of the data folder where the picture decoder keeps what each
// picture gave (platform/PictureOutcomes.h); empty without a documents folder.
std::string PictureOutcomesFile(const std::string& resourcesDir, const std::optional<std::string>& documentsDir);
