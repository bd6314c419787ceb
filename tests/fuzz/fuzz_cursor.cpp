// The .cur header we read ourselves for the cursor's hot spot, from bytes and
// from a file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/sdl/SdlCursors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int x = -1, y = -1;
    const bool ok = CursorHotSpot(data, size, x, y);
    if (ok)
        FUZZ_CHECK(x >= 0 && x <= 65535 && y >= 0 && y <= 65535, "a hot spot of two 16-bit words");
    static const std::string path = fuzz::ScratchFolder() + "/cursor.cur";
    fuzz::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
    int fx = -1, fy = -1;
    FUZZ_CHECK(ReadCursorHotSpot(path, fx, fy) == ok, "the file reads as its bytes do");
    if (ok)
        FUZZ_CHECK(fx == x && fy == y, "the same hot spot");
    return 0;
}
