// test.ini through the reader, its index and the key table the game and
// --check share, all in memory (fuzz_datacheck takes the same bytes through
// the whole check on a folder).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/KeyTable.h"
#include "data/ObtainedCards.h"
#include "data/TestIni.h"
#include "fuzz/FuzzSupport.h"
#include "game/ObjectRecord.h"
#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const IniDocument doc = IniDocument::Parse(text);
    FUZZ_CHECK(doc.loaded == doc.refused.empty(), "a document is read or refused, not both");

    // The index finds every section and key the scan holds, first of a name.
    for (const IniSection& s : doc.sections) {
        FUZZ_CHECK(doc.Find(s.name) == &s, "section found through the index");
        for (const IniKey& k : s.keys)
            FUZZ_CHECK(s.FindKey(k.name) == &k, "key found through the index");
    }

    std::vector<int32_t> obtained;
    int32_t passNum = 0, scrProc = 0, money = 0;
    bool blankCard = true;
    ProgressTargets progress{obtained, passNum, scrProc, money};
    progress.blankCard = &blankCard;
    std::vector<ObjectRecord> kinds;
    for (const IniSection& s : doc.sections) {
        ObjectRecord kind;
        PassRecord pass;
        const SectionKind sk = ClassifySection(s.name);
        kind.code = SectionCode(s.name);
        for (const IniKey& k : s.keys) {
            try {
                ApplyKey(sk, k.name, k.value, kind, pass, progress, {"test.ini", k.line, s.name, k.name});
            } catch (const InvalidArgument&) {
                break;  // the set-up stops at the first malformed value
            }
        }
        if (sk == SectionKind::Kind)
            kinds.push_back(std::move(kind));
    }
    const std::vector<int32_t> cards = CardsToShow(kinds, obtained, blankCard);
    FUZZ_CHECK(cards.size() <= kinds.size() + 1, "one card per kind at most");
    FUZZ_CHECK(blankCard || std::find(cards.begin(), cards.end(), 0) == cards.end(), "no card for code 0 when left out");
    FUZZ_CHECK(std::set<int32_t>(cards.begin(), cards.end()).size() == cards.size(), "no card twice");
    return 0;
}
