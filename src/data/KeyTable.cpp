#include "data/KeyTable.h"

#include <algorithm>
#include <strings.h>

#include <string>
#include <utility>
#include <vector>

#include "data/TestIni.h"

namespace {

// One key and the function that stores its value. The lambdas in kRows capture nothing, so they
// convert to this plain pointer; what they need must come in as arguments.
struct Row {
    const char* name;
    void (*apply)(const std::string& value, ObjectRecord& kind, ProgressTargets& progress, const KeyPlace& where);
};

[[noreturn]] void Raise(const KeyPlace& where, const std::string& problem, const std::string& value)
{
    throw InvalidArgument(DescribePlace(where, problem + " in \"" + value + "\""));
}

// Keeps the low eight bits as a signed number: 300 becomes 44 and 200 becomes -56, where a clamp
// would give 127 for both.
int8_t Low8(int32_t v)
{
    return static_cast<int8_t>(static_cast<uint8_t>(static_cast<uint32_t>(v) & 0xFFu));
}

// k1_v1_k2_v2...: each pair goes in as soon as it is read, so an odd last piece
// raises with the earlier pairs already in the list, as the game always did.
void ReadPairList(const std::string& value, PairList& list, bool atFront, const KeyPlace& where)
{
    // Fewer than two pieces make no pair, so such a value is dropped without a fault.
    const size_t count = CountPieces(value, '_');
    if (count < 2)
        return;
    // Read into a list of its own first, so that putting pairs in front costs
    // one move of the list, not one per pair; a fault still leaves the pairs
    // read before it in the list.
    PairList read;
    read.reserve(count / 2);
    size_t i = 0;
    int32_t first = 0;
    ForEachPiece(value, '_', [&](std::string_view piece) {
        // Even pieces wait in first until their partner arrives. For 3_5 the entry gets value 5
        // and key 3, so the second number is the value.
        if (i++ % 2 == 0)
            first = ReadInt(piece);
        else
            read.push_back(PairEntry{ReadInt(piece), 0, first});
    });
    // The reverse iterators give the order that putting each pair in front one by one would give:
    // 1_2_3_4 leaves pair 3_4 first, then 1_2, then the older entries.
    if (atFront)
        list.insert(list.begin(), read.rbegin(), read.rend());
    else
        list.insert(list.end(), read.begin(), read.end());
    // Raised only after the insert above, so 1_2_3 leaves the pair 1_2 in the list before the
    // exception goes out.
    if (count % 2 != 0)
        Raise(where, "odd number of pieces", value);
}

// direction_shots...: each pair is one firing direction and its number of
// shots, {value = direction code, extra = shot count, key 0}, the form the
// firing reads. (Read as frames, {value = shots, key = direction}, no unit
// with this key ever fired a shot.)
void ReadDirectionList(const std::string& value, PairList& list, const KeyPlace& where)
{
    // Same limits as ReadPairList: a lone piece is ignored, and an odd count raises after the
    // complete pairs were added. New pairs go to the end here.
    const size_t count = CountPieces(value, '_');
    if (count < 2)
        return;
    list.reserve(list.size() + count / 2);
    size_t i = 0;
    int32_t direction = 0;
    ForEachPiece(value, '_', [&](std::string_view piece) {
        if (i++ % 2 == 0)
            direction = ReadInt(piece);
        else
            list.push_back(PairEntry{direction, ReadInt(piece), 0});
    });
    if (count % 2 != 0)
        Raise(where, "odd number of pieces", value);
}

// These three macros build rows for keys that map straight onto one field. The numeric ones
// overwrite the field, so a repeated key leaves its last value; LIST_ROW adds to the list, at the
// front when its third argument is true.
#define INT_ROW(key, field) \
    {key, [](const std::string& v, ObjectRecord& k, ProgressTargets&, const KeyPlace&) { k.field = ReadInt(v); }}
#define FLOAT_ROW(key, field) \
    {key, [](const std::string& v, ObjectRecord& k, ProgressTargets&, const KeyPlace&) { k.field = ReadFloat(v); }}
#define LIST_ROW(key, field, front) \
    {key, [](const std::string& v, ObjectRecord& k, ProgressTargets&, const KeyPlace& w) { ReadPairList(v, k.field, front, w); }}

// Tried top to bottom; the order matters for "getanimal", which the g... row of
// pass sections would otherwise take.
const Row kRows[] = {
    INT_ROW("movetype", movetype),
    INT_ROW("friend", friend_),
    {"beat", [](const std::string& v, ObjectRecord& k, ProgressTargets&, const KeyPlace&) { k.beat = Low8(ReadInt(v)); }},
    {"antibeat", [](const std::string& v, ObjectRecord& k, ProgressTargets&, const KeyPlace&) { k.antibeat = Low8(ReadInt(v)); }},
    {"attackbnd", [](const std::string& v, ObjectRecord& k, ProgressTargets&, const KeyPlace&) {
         // Read as a whole number and only then widened, although the field is a float.
         k.attackbnd = static_cast<float>(ReadInt(v)); }},
    LIST_ROW("beataction", beataction, false),
    LIST_ROW("weapon", weapon, false),
    LIST_ROW("bomb", bomb, true),
    INT_ROW("timeunit", timeunit),
    FLOAT_ROW("speed", speed),
    INT_ROW("weapontimeunit", weapontimeunit),
    FLOAT_ROW("weaponspeed", weaponspeed),
    INT_ROW("bombtimeunit", bombtimeunit),
    {"vector", [](const std::string& v, ObjectRecord& k, ProgressTargets&, const KeyPlace& w) {
         // Checked before any component is written, so a value that is too short leaves the vector
         // as it was.
         if (CountPieces(v, '_') < 3)
             Raise(w, "needs three numbers x_y_z", v);
         int i = 0;
         ForEachPiece(v, '_', [&](std::string_view piece) {
             // Keeps a longer value inside the three components: 1_2_3_4 stores 1, 2 and 3 and
             // passes over the 4.
             if (i < 3)
                 k.vector[i] = ReadFloat(std::string(piece));
             ++i;
         });
     }},
    LIST_ROW("destroy", destroy, true),
    LIST_ROW("normal", normal, false),
    {"weaponzvalue", [](const std::string& v, ObjectRecord& k, ProgressTargets&, const KeyPlace&) {
         k.weaponzvalue = static_cast<float>(ReadInt(v)); }},
    LIST_ROW("beatstyle", beatstyle, false),
    INT_ROW("beatslow", beatslow),
    INT_ROW("beatsound1", beatsound1),
    INT_ROW("beatsound2", beatsound2),
    INT_ROW("beatsound3", beatsound3),
    INT_ROW("beattimes", beattimes),
    INT_ROW("eatstar", eatstar),
    INT_ROW("createstar", createstar),
    INT_ROW("createtime", createtime),
    {"weapondirnum", [](const std::string& v, ObjectRecord& k, ProgressTargets&, const KeyPlace& w) {
         ReadDirectionList(v, k.weapondirnum, w); }},
    {"getanimal", [](const std::string& v, ObjectRecord&, ProgressTargets& t, const KeyPlace&) {
         // A plain list of codes, not pairs, so an odd count is no fault. A single code without
         // '_' adds nothing, while _3_1 adds 0, 3 and 1.
         const size_t count = CountPieces(v, '_');
         if (count < 2)
             return;
         t.obtained.reserve(t.obtained.size() + count);
         ForEachPiece(v, '_', [&](std::string_view piece) { t.obtained.push_back(ReadInt(piece)); });
     }},
    {"passnum", [](const std::string& v, ObjectRecord&, ProgressTargets& t, const KeyPlace&) { t.passNum = ReadInt(v); }},
    {"scrproc", [](const std::string& v, ObjectRecord&, ProgressTargets& t, const KeyPlace&) { t.scrProc = ReadInt(v); }},
    {"money", [](const std::string& v, ObjectRecord&, ProgressTargets& t, const KeyPlace&) { t.money = ReadInt(v); }},
};

#undef INT_ROW
#undef FLOAT_ROW
#undef LIST_ROW

void FoldAscii(std::string& s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

// The row a key names, as the scan of kRows top to bottom with strcasecmp
// finds it (the names are ASCII, so folding ASCII letters is the same test).
// Every key of every section is looked up at each start, most of them spawn
// keys that no row takes: one search of a sorted table instead of a
// comparison with every row.
const Row* FindRow(const std::string& key)
{
    static const std::vector<std::pair<std::string, const Row*>> byName = [] {
        std::vector<std::pair<std::string, const Row*>> v;
        for (const Row& row : kRows) {
            std::string name = row.name;
            FoldAscii(name);
            v.emplace_back(std::move(name), &row);
        }
        // Equal names keep their table order, so the first row of a name wins.
        std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return v;
    }();
    // Built from c_str(), as strcasecmp reads the key: up to a NUL byte.
    std::string folded(key.c_str());
    FoldAscii(folded);
    const auto it = std::lower_bound(byName.begin(), byName.end(), folded,
                                     [](const auto& entry, const std::string& k) { return entry.first < k; });
    return it != byName.end() && it->first == folded ? it->second : nullptr;
}

// Adds one spawn from one key. A lone piece is ignored, two or three raise before anything is
// added, and pieces after the fourth are counted but not stored.
void SpawnList(const std::string& value, PassRecord& pass, const KeyPlace& where)
{
    const size_t count = CountPieces(value, '_');
    if (count < 2)
        return;
    if (count < 4)
        Raise(where, "needs four numbers kind_delay_row_column", value);
    int32_t n[4] = {};
    size_t i = 0;
    ForEachPiece(value, '_', [&](std::string_view piece) {
        if (i < 4)
            n[i] = ReadInt(piece);
        ++i;
    });
    // Put at the front, so the spawns stand in reverse of the order they were read: the key read
    // last comes first.
    pass.spawns.insert(pass.spawns.begin(), SpawnEntry{n[0], n[1], n[2], n[3]});
}

}  // namespace

SectionKind ClassifySection(const std::string& name)
{
    // Only a small 'c' counts here, and the rule below wants a capital C in second place. A name
    // such as C201 meets neither and ends as Other.
    if (!name.empty() && name[0] == 'c')
        return SectionKind::Kind;
    if (name.size() >= 2 && name[1] == 'C')
        return SectionKind::Kind;
    if (strcasecmp(name.c_str(), "setting") == 0)
        return SectionKind::Setting;
    if (name.size() >= 4 && strncasecmp(name.c_str(), "pass", 4) == 0)
        return SectionKind::Pass;
    return SectionKind::Other;
}

int32_t SectionCode(const std::string& name)
{
    // The empty test is needed because substr(1) throws on an empty string. c201 gives 201.
    return name.empty() ? 0 : ReadInt(name.substr(1));
}

std::string DescribePlace(const KeyPlace& where, const std::string& problem)
{
    std::string s = where.file;
    if (where.line > 0)
        s += ":" + std::to_string(where.line);
    s += ":";
    if (!where.section.empty())
        s += " [" + where.section + "]";
    if (!where.key.empty())
        s += " " + where.key + ":";
    return s + " " + problem;
}

KeyResult ApplyKey(SectionKind section, const std::string& key, const std::string& value, ObjectRecord& kind,
                   PassRecord& pass, ProgressTargets& progress, const KeyPlace& where)
{
    if (section == SectionKind::Setting) {
        struct Switch {
            const char* name;
            bool* target;
            const char* meaning;
        };
        const Switch switches[] = {
            {kShovelKey, progress.shovel, "takes 1 (the shovel is shown) or 0 (it is not)"},
            {kPassSelectKey, progress.passSelect, "takes 1 (a won pass can be chosen again) or 0 (it cannot)"},
            {kEndlessKey, progress.endless, "takes 1 (endless waves after the campaign) or 0 (none)"},
            {kBlankCardKey, progress.blankCard, "takes 1 (code 0 shows as an empty card) or 0 (it gets no card)"},
        };
        for (const Switch& s : switches) {
            if (strcasecmp(key.c_str(), s.name) != 0)
                continue;
            if (value != "0" && value != "1")
                Raise(where, s.meaning, value);
            if (s.target)
                *s.target = value == "1";
            return KeyResult::Applied;
        }
        // The game writes these itself; a hand-edited value reads as its
        // leading digits, like the other progress keys.
        for (auto [name, target] : {std::pair{kMaxPassKey, progress.maxPass}, std::pair{kEndlessBestKey, progress.endlessBest}})
            if (strcasecmp(key.c_str(), name) == 0) {
                if (target)
                    *target = ReadInt(value);
                return KeyResult::Applied;
            }
    }
    if (const Row* row = FindRow(key)) {
        row->apply(value, kind, progress, where);
        return KeyResult::Applied;
    }
    const bool spawnKey = !key.empty() && (key[0] == 'g' || key[0] == 'G');
    const bool encoKey = strcasecmp(key.c_str(), "enco") == 0;
    const bool musicKey = strcasecmp(key.c_str(), kPassMusicKey) == 0;
    const bool bannerKey = strcasecmp(key.c_str(), kPassBannerKey) == 0;
    if (!spawnKey && !encoKey && !musicKey && !bannerKey)
        return KeyResult::NoRow;
    if (section != SectionKind::Pass)
        return KeyResult::WrongSection;
    if (musicKey) {
        // A key below 1 leaves the shared play music: the check names it.
        pass.music = std::max<int32_t>(0, ReadInt(value));
        return KeyResult::Applied;
    }
    if (bannerKey) {
        // Likewise a number below 1 leaves the picture the pass number gives.
        pass.banner = std::max<int32_t>(0, ReadInt(value));
        return KeyResult::Applied;
    }
    if (spawnKey)
        SpawnList(value, pass, where);
    else
        pass.enco = ReadInt(value);
    return KeyResult::Applied;
}

// ApplyKey answers NoRow for these keys, so a caller needs this test to tell them from misspelt
// ones.
bool IsDescriptionKey(const std::string& key)
{
    for (const char* name : {"name", "about", "name_zh", "about_zh"})
        if (strcasecmp(key.c_str(), name) == 0)
            return true;
    return false;
}

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// pass-only keys are added by hand and must follow ApplyKey; "g..." stands for a pattern, and the
// setting-only keys are not listed.
const std::vector<std::string>& KeyTableRows()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Row& row : kRows)
            v.push_back(row.name);
        v.push_back("g...");
        v.push_back("enco");
        v.push_back(kPassMusicKey);
        v.push_back(kPassBannerKey);
        return v;
    }();
    return names;
}
