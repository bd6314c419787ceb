// Our wave-header reader, which every sound passes before the mixer sees it:
// any bytes give a refusal or a header within the limits the mixer can take.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/MediaHeaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The head alone, and the head of a file that goes on far beyond it.
    for (const uint64_t fileSize : {uint64_t(size), uint64_t(size) + (uint64_t(1) << 32)}) {
        media::SoundHeader h;
        if (!media::SoundProblem(bytes, fileSize, &h).empty())
            continue;
        FUZZ_CHECK(h.rate >= media::kMinSoundRate && h.rate <= media::kMaxSoundRate, "a rate within the limits");
        FUZZ_CHECK(h.channels >= 1 && h.channels <= media::kMaxSoundChannels, "channels within the limits");
        FUZZ_CHECK(h.byteRate > 0, "a byte rate to time the sound by");
        FUZZ_CHECK(h.dataBytes <= fileSize, "no more data than the file holds");
        FUZZ_CHECK(h.dataBytes <= media::kMaxSoundConvertedBytes, "a conversion within the limit");
    }
    return 0;
}
