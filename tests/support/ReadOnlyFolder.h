#pragma once
// A folder the game may not write, for the length of a scope, for any user:
// the file layer refuses new files and folders below it as a read-only
// folder would (platform/RefusedWrites.h).

#include <string>

#include "platform/RefusedWrites.h"

namespace fixture {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::string& nativeFolder) { RefuseWritesBelow(nativeFolder); }
    ~ReadOnlyFolder() { RefuseWritesBelow(""); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
};

}  // namespace fixture
