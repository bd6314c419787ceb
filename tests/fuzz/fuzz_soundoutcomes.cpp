// The kept sound outcomes as read back: any bytes give nothing or entries a
// mixer could have given, which the writer writes back to the same entries.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/SoundOutcomes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The header as written: the first line, so inputs that pass it reach the lines.
    const std::string header = text.substr(0, text.find('\n'));
    std::map<std::string, SoundOutcomes::Entry> read = SoundOutcomes::Read(header, text);
    for (auto& [path, e] : read) {
        FUZZ_CHECK(!path.empty() && path.find('\n') == std::string::npos, "a path on one line");
        FUZZ_CHECK(e.convertedBytes > 0, "a length a load gives");
        e.asked = true;
    }
    if (!read.empty()) {
        const std::map<std::string, SoundOutcomes::Entry> again =
            SoundOutcomes::Read(header, SoundOutcomes::Write(header, read));
        FUZZ_CHECK(again.size() == read.size(), "written back whole");
        for (const auto& [path, e] : read)
            FUZZ_CHECK(again.count(path) && again.at(path).convertedBytes == e.convertedBytes &&
                           again.at(path).identity == e.identity,
                       "written back to the same entries");
    }
    return 0;
}
