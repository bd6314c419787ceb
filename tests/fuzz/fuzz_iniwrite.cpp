// The INI writer's round trip: write one value into any file, and that value
// reads back, and every other value of the file reads back as before.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/IniFile.h"

namespace {

// Compares two names byte by byte with only the ASCII letters A to Z folded, so "Money" equals
// "money"; other bytes must match exactly, whatever the locale.
bool SameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first three bytes choose section, key and value length, so a shorter input has nothing
    // to read them from.
    if (size < 3)
        return 0;
    // What the game writes: its own keys, numbers and lists of numbers.
    static const char* const sections[] = {"setting", "SETTING", "pass1", "c3", "Setting"};
    static const char* const keys[] = {"getanimal", "lastsel", "passnum", "scrproc", "money", "Money"};
    const std::string section = sections[data[0] % 5];
    const std::string key = keys[data[1] % 6];
    const size_t valueLength = data[2] % 24;
    // Twelve characters, and the modulus of 12 below keeps the index off the terminating zero.
    static const char digits[] = "0123456789_-";
    std::string value;
    size_t at = 3;
    // Stops early when the input runs out, so the value may be shorter than asked, or empty. Bytes
    // 1, 5, 2, 49, 48 give section SETTING, key Money, value "10" and an empty file text.
    for (; at < size && value.size() < valueLength; ++at)
        value += digits[data[at] % 12];
    const std::string text(reinterpret_cast<const char*>(data) + at, size - at);

    const IniDocument before = IniDocument::Parse(text);
    std::string out, error;
    FUZZ_CHECK(EditIniText(text, section, key, value, out, &error), "a plain value can always be written");
    const IniDocument after = IniDocument::Parse(out);
    FUZZ_CHECK(after.loaded, "the written file reads");

    const std::string& trimmedSection = section;
    const IniSection* written = after.Find(trimmedSection);
    FUZZ_CHECK(written, "the section is there");
    const IniKey* k = written->FindKey(key);
    FUZZ_CHECK(k && k->value == value, "the value reads back");

    for (const IniSection& s : before.sections) {
        const IniSection* now = after.Find(s.name);
        FUZZ_CHECK(now, "every section is still there");
        for (const IniKey& old : s.keys) {
            // The written key is expected to change, and the file may spell it in another case
            // than the one written, so the match ignores case.
            if (SameName(s.name, trimmedSection) && SameName(old.name, key))
                continue;
            const IniKey* again = now->FindKey(old.name);
            FUZZ_CHECK(again && again->value == old.value, "every other value reads back the same");
        }
    }
    // The count grows by one only when the section was not in the file before the edit.
    FUZZ_CHECK(after.sections.size() == before.sections.size() + (before.Find(trimmedSection) ? 0 : 1),
               "no section appears or goes but the written one");
    return 0;
}
