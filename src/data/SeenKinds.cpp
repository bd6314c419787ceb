/*
 * Stores the codes as one ini value joined by underscores and splits it at the same character when
 * reading, dropping whatever is not a new positive code.
 */
#include "data/SeenKinds.h"

#include <algorithm>

#include "platform/IniFile.h"
#include "platform/TextValues.h"

namespace {
constexpr const char* kSection = "progress";
constexpr const char* kKey = "seen";
}  // namespace

std::vector<int32_t> ReadSeenEnemies(const IniService& ini, const std::string& iniPath)
{
    std::vector<int32_t> codes;
    ForEachPiece(ini.GetString(iniPath, kSection, kKey, ""), '_', [&](std::string_view piece) {
        const int32_t code = ReadInt(piece);
        // A hand-edited list may hold junk or repeats: they name no kind twice.
        if (code > 0 && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    });
    return codes;
}

bool WriteSeenEnemies(const IniService& ini, const std::string& iniPath, const std::vector<int32_t>& codes,
                      std::string* error)
{
    std::string text;
    // Each code but the first brings its own separator, so {201, 202} becomes "201_202" and an
    // empty list writes an empty value.
    for (int32_t code : codes)
        text += (text.empty() ? "" : "_") + std::to_string(code);
    return ini.WriteString(iniPath, kSection, kKey, text, error);
}
