#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "data/MediaCheck.h"

// The modder's check: reads test.ini, the picture folders, the sounds and the
// cursors of a resources folder as the game would and reports every problem
// with file and line. Returns 0 when the data would load, 1 otherwise.
struct DataCheckOptions {
    // The documents folder whose Tesmar3DSet/test.ini the game plays: the
    // check says when its kinds or passes differ from the pack's. None: not compared.
    std::optional<std::string> documentsDir;
    MediaDecoders decoders;
};
int RunDataCheck(const std::string& resourcesDir, std::ostream& out, const DataCheckOptions& options = {});
