// The picture-header peek, which every picture and cursor passes before a
// decoder sees it: any bytes give a refusal or a size within the limits.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/MediaHeaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const uint64_t fileSize : {uint64_t(size), uint64_t(size) + (uint64_t(1) << 32)}) {
        media::PictureHeader h;
        if (!media::PictureProblem(bytes, fileSize, &h).empty())
            continue;
        FUZZ_CHECK(h.width > 0 && h.height > 0, "a size");
        FUZZ_CHECK(h.width <= media::kMaxPictureSide && h.height <= media::kMaxPictureSide, "sides within the limit");
        FUZZ_CHECK(int64_t(h.width) * h.height <= media::kMaxPicturePixels, "pixels within the limit");
        FUZZ_CHECK(*h.format != '\0', "a format named");
    }
    return 0;
}
