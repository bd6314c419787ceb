// test.ini through the whole --check, in a pack whose other files are all in
// place: the check ends with 0 or 1 on any file and never crashes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "data/DataCheck.h"
#include "data/ImageSets.h"
#include "fuzz/FuzzSupport.h"
#include "game/CursorFiles.h"
#include "platform/Files.h"

namespace {

// A pack whose every other file is in place, so the check's time goes to
// test.ini and not to reporting the same missing pictures on every input.
std::string MakePack()
{
    const std::string folder = fuzz::ScratchFolder() + "/check";
    const FileSystem pack(folder);
    for (const char* sub : {"gameresource/gameimgs", "gameresource/sound", "gameresource/proc", "gameresource/cur"})
        std::filesystem::create_directories(folder + "/" + sub);
    for (const std::string& path : FramePicturePaths())
        fuzz::WriteFile(pack.NativePath(path), "");
    static const char cursorHead[6] = {0, 0, 2, 0, 1, 0};
    for (const char* path : kCursorFiles)
        fuzz::WriteFile(pack.NativePath(path), std::string(cursorHead, sizeof cursorHead));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = MakePack();
    fuzz::WriteFile(folder + "/test.ini", std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    const int status = RunDataCheck(folder, out);
    FUZZ_CHECK(status == 0 || status == 1, "the check ends with 0 or 1");
    return 0;
}
