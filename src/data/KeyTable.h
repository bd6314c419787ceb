#pragma once
// The rows of test.ini's key table, shared by the game's reader and by the
// modder's check so both read a value the same way.

#include <cstdint>
#include <string>
#include <vector>

#include "game/ObjectRecord.h"

enum class SectionKind { Kind, Setting, Pass, Other };

// First rule that matches: "c...", "?C...", "setting" (any case), "pass..." (any case).
SectionKind ClassifySection(const std::string& name);
// The number after the first character of the name (0 for an empty name).
int32_t SectionCode(const std::string& name);

// Where a value stands, for the messages a modder reads.
struct KeyPlace {
    std::string file;
    int line = 0;
    std::string section;
    std::string key;
};
// "file:line: [section] key: problem" (the line left out when unknown).
std::string DescribePlace(const KeyPlace& where, const std::string& problem);

// What the key table changes besides the section's own records.
struct ProgressTargets {
    std::vector<int32_t>& obtained;
    int32_t& passNum;
    int32_t& scrProc;
    int32_t& money;
    bool* shovel = nullptr;  // the setting section's `shovel` key; null: read and dropped
    bool* passSelect = nullptr;   // `passselect`
    bool* endless = nullptr;      // `endless`
    int32_t* maxPass = nullptr;   // `maxpass`, the highest pass reached
    int32_t* endlessBest = nullptr;  // `endlessbest`, the most endless waves cleared
    bool* blankCard = nullptr;    // `blankcard`
};

enum class KeyResult {
    Applied,
    NoRow,          // matches no row: ignored
    WrongSection,   // a g..., "enco", "music" or "banner" key outside a pass section: ignored
};

// `shovel` (setting section only): 1 shows the shovel beside the selection
// bar, 0 (or no key) leaves it out; any other value raises.
constexpr const char* kShovelKey = "shovel";
// `music` (pass sections only): the key of the sound of group 20000 that loops
// while the pass is played instead of the shared play music; a value below 1
// keeps the shared play music.
constexpr const char* kPassMusicKey = "music";
// `banner` (pass sections only): the number K of the frame picture kK.png
// (k01.png, ...) that names the pass when the pass before it is won, in place
// of the one its number gives; numbers above 18 add their pictures to the
// frame-picture list. A value below 1 keeps the picture its number gives.
constexpr const char* kPassBannerKey = "banner";
// `passselect` and `endless` (setting section only), read the same way: 1
// turns on the choice of a won pass and the endless waves.
constexpr const char* kPassSelectKey = "passselect";
constexpr const char* kEndlessKey = "endless";
// `blankcard` (setting section only): 0 gives code 0 (the empty first piece of
// a getanimal value such as _3_1, or a pass whose enco is 0) no card on the
// collection panel; 1 or no key keeps the empty card.
constexpr const char* kBlankCardKey = "blankcard";
// Progress the game writes when those are on: the highest pass reached and the
// most endless waves cleared (the key's presence says the campaign was won).
constexpr const char* kMaxPassKey = "maxpass";
constexpr const char* kEndlessBestKey = "endlessbest";

// Applies one key of a section. Malformed lists raise InvalidArgument after the
// entries before the fault were added, with `where` and the value in what().
KeyResult ApplyKey(SectionKind section, const std::string& key, const std::string& value, ObjectRecord& kind,
                   PassRecord& pass, ProgressTargets& progress, const KeyPlace& where);

// "name" and "about" (any case): optional words for the player about a kind,
// shown by the window when a card is hovered; "name_zh" and "about_zh" the
// same words in Chinese, shown instead when the player reads Chinese. The
// rules read none of them.
bool IsDescriptionKey(const std::string& key);

// The row names in table order (for the documentation and the check).
const std::vector<std::string>& KeyTableRows();
