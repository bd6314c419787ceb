// The wave header we read ourselves (for the length of a sound when there is
// no audio device): any bytes give a length or -1.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/NullAudio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const int64_t ms = WaveLengthMs(bytes);
    FUZZ_CHECK(ms >= -1, "a length or -1");
    // Never longer than the bytes there are at the slowest rate (1 byte a second).
    FUZZ_CHECK(ms <= static_cast<int64_t>(size) * 1000, "no length beyond the data present");
    return 0;
}
