// The modder's check: reads the data the way the pass set-up does, but goes on
// after a fault so that one run lists every problem, each with its line.
#include "data/DataCheck.h"

#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <strings.h>
#include <vector>

#include "data/ImageSets.h"
#include "data/KeyTable.h"
#include "data/LanguagePictureCheck.h"
#include "data/StaleCopy.h"
#include "data/TestIni.h"
#include "game/Ids.h"
#include "game/KindRoles.h"
#include "game/ObjectRecord.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/TextValues.h"
#include "sound/SoundTable.h"

namespace {

// The name shown in messages only; the file itself is opened by its path in Run.
constexpr const char* kIniLabel = "test.ini";

// One kind section as it stands in the file. Two sections may carry the same code: both are kept,
// and look-ups by code go to the first.
struct KindInfo {
    ObjectRecord record;
    KindRole role;                           // its creature and wall keys
    KeyPlace section;                        // line of the section header
    // Filled with emplace, so a key written twice keeps the line of its first appearance.
    std::map<std::string, int> keyLines;     // lower-case key name -> line
};

// One spawn entry and where it stands; the names point into the parsed file,
// which outlives the check, so a pass of a million keys costs no copies.
struct SpawnInfo {
    // A copy of the entry, since the list it was read into is cleared before the next key.
    SpawnEntry entry;
    int line = 0;
    const std::string* section = nullptr;
    const std::string* key = nullptr;
    KeyPlace Where() const { return {"test.ini", line, *section, *key}; }
};

// Collects the kinds, passes, spawns, pictures and sounds into its members, then compares them
// with each other. Each finding is written at once and counted, and the counts decide the result.
// It is made for a single Run: nothing resets the lists or the counters.
class Checker {
public:
    // The options are held by reference and must outlive the checker. m_files is declared before
    // m_ini because m_ini is built from it.
    Checker(const std::string& resourcesDir, std::ostream& out, const DataCheckOptions& options)
        : m_files(resourcesDir), m_ini(m_files), m_out(out), m_options(options) {}

    // The order matters. ReadSections fills the kinds and spawns, and IndexKinds must follow it
    // before anything calls FindKind. CheckObtained and CheckPasses both add to m_cards, which the
    // picture and sound checks read, so moving either of them later would drop warnings without a
    // sign. ReadPictures and ReadSounds must each come before the checks that search their sets.
    int Run()
    {
        const IniDocument doc = m_ini.Load(".\\test.ini");
        // A refused file brings its own reason, so it is tested before the plain failure to load.
        // Either way there is nothing to check, and the run ends with one error.
        if (!doc.refused.empty()) {
            Error(std::string(kIniLabel) + ": " + doc.refused);
            return Finish();
        }
        if (!doc.loaded) {
            Error(std::string(kIniLabel) + ": cannot be read in " + m_files.ResourcesDir());
            return Finish();
        }
        ReadSections(doc);
        IndexKinds();
        CheckObtained();
        ReadPictures();
        CheckPasses();
        CheckKindPictures();
        CheckPlayedPictures();
        ReadSounds();
        CheckSounds();
        CheckMedia();
        CheckPerUserCopy();
        return Finish();
    }

private:
    // The text must already name its place, since nothing is added here. One call is enough to
    // make the whole run return 1.
    void Error(const std::string& text)
    {
        m_out << text << '\n';
        ++m_errors;
    }
    // Warnings are counted for the summary but leave the result at 0.
    void Warn(const KeyPlace& where, const std::string& text)
    {
        m_out << DescribePlace(where, "warning: " + text) << '\n';
        ++m_warnings;
    }

    // The words shown to the player about a kind: text the window can write.
    void CheckDescription(const IniKey& key, const KeyPlace& where)
    {
        // The encoding is tested first, so a value gets one of the two warnings, never both. A
        // value of nothing but spaces and tabs counts as empty, as does one of no length, because
        // find_first_not_of finds no character in either.
        if (!IsUtf8(key.value))
            Warn(where, "is not UTF-8 text, so the window cannot write it; save the file as UTF-8");
        else if (key.value.find_first_not_of(" \t") == std::string::npos)
            Warn(where, "is empty; the player sees the English words, or the kind's code");
    }

    // With 0 errors and 3 warnings this writes "0 error(s), 3 warning(s)" and returns 0; the words
    // about the game stopping are added only when there is an error.
    int Finish()
    {
        if (m_errors == 0 && m_warnings == 0)
            m_out << "no problems found\n";
        else
            m_out << m_errors << " error(s), " << m_warnings << " warning(s)"
                  << (m_errors ? "; the game stops at the first error" : "") << '\n';
        return m_errors ? 1 : 0;
    }

    // Changes A to Z only and leaves other bytes alone, so UTF-8 text passes through whole and the
    // locale has no say: "GetAnimal" becomes "getanimal".
    static std::string Lower(std::string s)
    {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return s;
    }

    // Goes through the file once, section by section, handing each key to ApplyKey and then
    // looking at what that changed. Kinds and passes are stored when their section ends; spawns,
    // music and banner keys are stored as they are met, with their place.
    void ReadSections(const IniDocument& doc)
    {
        std::vector<int32_t> obtained;
        int32_t passNum = 0, scrProc = 0, money = 0;
        // ApplyKey needs somewhere to put the progress values. The pass number, the process value
        // and the money land in locals and are dropped; the obtained list is kept at the end, and
        // the three switches go straight into members for the later checks.
        ProgressTargets progress{obtained, passNum, scrProc, money, &m_shovel, &m_passSelect, &m_endless};
        for (const IniSection& section : doc.sections) {
            const SectionKind sk = ClassifySection(section.name);
            KindInfo kind;
            kind.record.code = SectionCode(section.name);
            kind.section = {kIniLabel, section.line, section.name, ""};
            PassRecord pass;
            std::vector<SpawnEntry> newestLast;
            for (const IniKey& key : section.keys) {
                const KeyPlace where{kIniLabel, key.line, section.name, key.name};
                // Only a kind's messages name its keys' lines; a pass of a
                // million spawn keys keeps no map of them.
                if (sk == SectionKind::Kind)
                    kind.keyLines.emplace(Lower(key.name), key.line);
                // When the key is repeated, the last place is the one that CheckObtained names.
                if (sk == SectionKind::Setting && Lower(key.name) == "getanimal")
                    m_obtainedWhere = where;
                // Spawn keys put their entry in front; gathered newest last and
                // turned round once at the end, as the game's reader does.
                pass.spawns.clear();
                // The try stands around a single key, so a value that throws costs one error and
                // the loop goes on with the same section. The steps after the catch still run for
                // that key.
                try {
                    switch (ApplyKey(sk, key.name, key.value, kind.record, pass, progress, where)) {
                    case KeyResult::Applied: break;
                    case KeyResult::NoRow:
                        if (IsRoleKey(key.name)) {
                            CheckRoleKey(sk, kind, key, where);
                            break;
                        }
                        // "lastsel" is the progress loader's, not the key table's; "name" and
                        // "about" describe a kind to the player and are read by the window only.
                        if (sk == SectionKind::Kind && IsDescriptionKey(key.name))
                            CheckDescription(key, where);
                        else if (!(sk == SectionKind::Setting && Lower(key.name) == "lastsel"))
                            Warn(where, "the game reads no key of this name (a typo?); ignored");
                        break;
                    case KeyResult::WrongSection: Warn(where, "read only in pass sections; ignored here"); break;
                    }
                } catch (const InvalidArgument& e) {
                    Error(e.what());
                }
                // The list was emptied before ApplyKey, so an entry in it can only come from this
                // key, and the front one is the entry to keep with this line.
                if (!pass.spawns.empty()) {
                    m_spawns.push_back({pass.spawns.front(), key.line, &section.name, &key.name});
                    newestLast.push_back(pass.spawns.front());
                }
                // The number the value came to is tested, not the text. Above 0 it is kept with
                // its place until CheckSounds looks for the file; otherwise it is an error, which
                // a warning from CheckNumber may join for the same key.
                if (sk == SectionKind::Pass && Lower(key.name) == kPassMusicKey) {
                    if (pass.music > 0)
                        m_passMusic.push_back({pass.music, where});
                    else
                        Error(DescribePlace(where, "takes the key of a sound of group 20000, a whole number "
                                                   "from 1; \"" + key.value + "\" keeps the shared play music"));
                }
                // Treated like the music key above, except that ReadPictures looks for the file.
                if (sk == SectionKind::Pass && Lower(key.name) == kPassBannerKey) {
                    if (pass.banner > 0)
                        m_passBanners.push_back({pass.banner, where});
                    else
                        Error(DescribePlace(where, "takes the number of a picture gameresource/proc/k<number>.png, "
                                                   "a whole number from 1; \"" + key.value +
                                                   "\" keeps the picture the pass number gives"));
                }
                // Called for each key, even one that was not applied; the checks inside choose by
                // section kind and key name.
                CheckValue(sk, key, where);
            }
            // Keys A, B and C were gathered as A, B, C, and copying from the back gives C, B, A,
            // the order that putting each in front would have made.
            pass.spawns.assign(newestLast.rbegin(), newestLast.rend());
            if (sk == SectionKind::Kind)
                m_kinds.push_back(std::move(kind));
            else if (sk == SectionKind::Pass)
                m_passes.push_back({pass, {kIniLabel, section.line, section.name, ""}});
        }
        if (m_passes.empty())
            Warn({kIniLabel, 0, "", ""}, "no pass section; there is nothing to play");
        // The list is kept raw, with its repeats and unknown codes, because CheckObtained counts
        // them.
        m_obtained = std::move(obtained);
    }

    // "creature" and "wall": 0 or 1, in a kind section of a living code.
    void CheckRoleKey(SectionKind sk, KindInfo& kind, const IniKey& key, const KeyPlace& where)
    {
        // Section, code and value are tested in that order, and the first that fails gives the
        // only warning for the key.
        if (sk != SectionKind::Kind) {
            Warn(where, "read only in kind sections; ignored here");
            return;
        }
        if (!CodeTakesRole(kind.record.code)) {
            Warn(where, "kind code " + std::to_string(kind.record.code) +
                            " cannot take a role (only codes 1 to 9998 are creatures); ignored");
            return;
        }
        // A good value is stored in kind.role, where IsCreature and IsWall look for it once the
        // sections are read.
        if (ApplyRoleKey(key.name, key.value, kind.role) == RoleKeyResult::BadValue)
            Warn(where, "must be 0 or 1, not \"" + key.value + "\"; ignored");
    }

    // A role of 0 or 1 from the file wins over the code in both directions: creature=0 makes even
    // a creature's code stand still. A negative role means the key gave nothing, and then the code
    // decides.
    bool IsCreature(const KindInfo& kind) const
    {
        return kind.role.creature >= 0 ? kind.role.creature == 1 : IsCreatureCode(kind.record.code);
    }
    // Works like IsCreature, but without a role each code up to and including kWallCodeMax is a
    // wall.
    bool IsWall(const KindInfo& kind) const
    {
        return kind.role.wall >= 0 ? kind.role.wall == 1 : kind.record.code <= code::kWallCodeMax;
    }

    // The collection panel shows each obtained kind once; say what a list
    // holds that gets no card, in one line each however long the list.
    void CheckObtained()
    {
        size_t repeats = 0, kindless = 0;
        std::string examples;
        std::set<int32_t> seen;
        for (int32_t code : m_obtained) {
            // Zero needs no kind here: it goes into the cards, and a second zero counts as a
            // repeat. The later loops over the cards pass it by with their own test for codes
            // above 0. An unknown code leaves before the repeat test, so it is counted as kindless
            // each time it appears.
            if (code != 0 && !FindKind(code)) {
                // Only the first five are named. Seven unknown codes give the count 7, five
                // examples and then ", ...".
                if (++kindless <= 5)
                    examples += (examples.empty() ? "" : ", ") + std::to_string(code);
                continue;
            }
            // insert tells whether the code was new, so one call both tests and records it.
            if (!seen.insert(code).second)
                ++repeats;
            else
                m_cards.insert(code);
        }
        if (kindless)
            Warn(m_obtainedWhere, std::to_string(kindless) + " code(s) name no kind (" + examples +
                                      (kindless > 5 ? ", ..." : "") + "); the collection panel shows no card for them");
        if (repeats)
            Warn(m_obtainedWhere, std::to_string(repeats) +
                                      " code(s) repeat an earlier one; the collection panel shows each kind once");
    }

    // Values that read fine but do something a modder rarely means.
    // The keys read as one number: a value that is not one reads as what its
    // leading digits give (0 for "fast") without a word from the game.
    static bool WholeNumber(const std::string& v, bool fraction)
    {
        // The parser leaves end at the first character it did not use. If that is still the start,
        // there was no number at all, as with "fast" or an empty value. Otherwise only spaces and
        // tabs may follow: "12 " passes and "12x" fails. "1.5" passes as a fraction but fails as a
        // whole number, because strtol stops at the point.
        const char* begin = v.c_str();
        char* end = nullptr;
        if (fraction)
            std::strtod(begin, &end);
        else
            std::strtol(begin, &end, 10);
        if (end == begin)
            return false;
        while (*end == ' ' || *end == '\t')
            ++end;
        return *end == '\0';
    }
    // Warns about a numeric key whose text is not cleanly a number. The same name can be numeric
    // in one kind of section and unknown in another, so the section is tested along with the name.
    void CheckNumber(SectionKind sk, const IniKey& key, const KeyPlace& where)
    {
        // The names are in lower case because they are compared with Lower(key.name); an entry
        // with a capital would never match.
        static const std::set<std::string> kindInts{
            "movetype", "friend", "beat", "antibeat", "attackbnd", "timeunit", "weapontimeunit", "bombtimeunit",
            "weaponzvalue", "beatslow", "beatsound1", "beatsound2", "beatsound3", "beattimes", "eatstar",
            "createstar", "createtime"};
        static const std::set<std::string> kindFloats{"speed", "weaponspeed"};
        static const std::set<std::string> settingInts{"passnum", "scrproc", "money", "maxpass", "endlessbest"};
        const std::string name = Lower(key.name);
        const bool fraction = sk == SectionKind::Kind && kindFloats.count(name);
        const bool number = fraction || (sk == SectionKind::Kind && kindInts.count(name)) ||
                            (sk == SectionKind::Setting && settingInts.count(name)) ||
                            (sk == SectionKind::Pass &&
                             (name == "enco" || name == kPassMusicKey || name == kPassBannerKey));
        // Keys outside the lists leave here without a word, as do proper numbers.
        if (!number || WholeNumber(key.value, fraction))
            return;
        // The value shown comes from ReadInt or ReadFloat, not from the parser used for the test,
        // so the modder sees what those readers make of the text.
        std::ostringstream reads;
        if (fraction)
            reads << ReadFloat(key.value);
        else
            reads << ReadInt(key.value);
        Warn(where, std::string("expects ") + (fraction ? "a number" : "a whole number") + "; \"" + key.value +
                        "\" is not one and reads as " + reads.str());
    }

    void CheckValue(SectionKind sk, const IniKey& key, const KeyPlace& where)
    {
        CheckNumber(sk, key, where);
        if (sk != SectionKind::Kind)
            return;
        const std::string name = Lower(key.name);
        // Read before it is known whether the key is numeric; the result is used only under the
        // names tested below.
        const int32_t v = ReadInt(key.value);
        // Keeping the low eight bits as a signed byte gives the wrapped value: 200 becomes -56,
        // 300 becomes 44 and -129 becomes 127.
        if ((name == "beat" || name == "antibeat") && (v < -128 || v > 127))
            Warn(where, std::to_string(v) + " is outside -128..127 and wraps to " +
                            std::to_string(static_cast<int8_t>(static_cast<uint8_t>(v & 0xFF))));
        // Text that reads as 0, such as "fast", gets this warning as well as the one from
        // CheckNumber.
        if (name == "createtime" && v == 0)
            Warn(where, "0 leaves the card locked until the pass ends");
    }

    // Fills m_pictures with the group and key taken from each file name, then looks for the frame
    // and banner pictures by their full paths, as those are not part of that set.
    void ReadPictures()
    {
        std::vector<std::string> list;
        if (!m_files.IsFolder(kGameImagesFolder))
            Warn({"gameresource/gameimgs", 0, "", ""}, "folder missing; every picture will be blank");
        m_files.ListFiles(kGameImagesFolder, list);
        for (const std::string& path : list) {
            // A name that gives no group and key is an error, not a warning, and the listing goes
            // on so that each such file is reported.
            int32_t group = 0, key = 0;
            if (PictureGroupKey(PictureName(path), group, key))
                m_pictures.insert({group, key});
            else
                Error(m_files.NativePath(path) + ": a picture in gameimgs must be named prefix_group_key.ext; "
                             "the game stops loading pictures at this file");
        }
        for (const std::string& path : FramePicturePaths())
            if (!m_files.FileExists(path))
                Warn({m_files.NativePath(path), 0, "", ""}, "missing frame picture; its place in the result screens stays blank");
        // A banner above the fixed k pictures adds its own picture to the list.
        for (const auto& [k, where] : m_passBanners)
            if (k > kFixedBannerPictures && !m_files.FileExists(BannerPicturePath(k)))
                Warn(where, "no picture " + m_files.NativePath(BannerPicturePath(k)) +
                                "; the banner naming this pass stays blank");
    }

    // The first kind section of a code, through an index made once all kinds
    // are read: passes and lists of any length are checked in n log n.
    void IndexKinds()
    {
        // Runs from the last section to the first, so the first one writes last and wins: if
        // sections 0 and 4 share a code, the index ends at 0. The test comes before the decrement,
        // so the unsigned counter includes 0 and an empty list is never entered.
        for (size_t i = m_kinds.size(); i-- > 0;)
            m_kindByCode[m_kinds[i].record.code] = i;
    }
    // Gives null for an unknown code. The pointer leads into m_kinds, which must not grow while it
    // is in use; it gains nothing after ReadSections.
    const KindInfo* FindKind(int32_t code) const
    {
        const auto it = m_kindByCode.find(code);
        return it == m_kindByCode.end() ? nullptr : &m_kinds[it->second];
    }

    void CheckPasses()
    {
        // These two remember which kinds were already named, so a kind spawned a thousand times
        // gets each of the kind warnings once. The two warnings about the entry itself are given
        // for each entry, since each has its own line to mend.
        std::set<int32_t> warnedDestroy, warnedStill;
        for (const SpawnInfo& s : m_spawns) {
            const int32_t code = s.entry.kind;
            // Tested before the look-up, so a section with such a code cannot hide the problem.
            if (code <= 0) {
                Warn(s.Where(), "kind code " + std::to_string(code) + " never spawns and blocks this pass for good");
                continue;
            }
            const KindInfo* kind = FindKind(code);
            if (!kind) {
                Warn(s.Where(), "kind " + std::to_string(code) + " is defined by no kind section");
                continue;
            }
            if (kind->record.destroy.empty() && warnedDestroy.insert(code).second)
                Warn(kind->section, "spawned by a pass but has no destroy frames: its death never ends, so "
                                    "that pass can never be won");
            // Asks IsCreature and not the bare code, so a creature key in the kind section can
            // silence this warning or bring it about.
            if (!IsCreature(*kind) && warnedStill.insert(code).second)
                Warn(kind->section, "spawned by a pass but never stepped (its code is no creature's): it stands "
                                    "where it spawns; creature=1 makes it walk and fight");
        }
        // A code above 0 in enco counts as obtainable from here on, so it is asked for a card
        // picture and a card sound even if no kind section defines it.
        for (const auto& [pass, where] : m_passes)
            if (pass.enco > 0)
                m_cards.insert(pass.enco);
    }

    void CheckKindPictures()
    {
        // The group each list's pictures are looked up in: the kind's own frames
        // under its code, flying shots under the shot group, strikes, explosions
        // and deaths (effect objects) under the effect group.
        struct ListGroup { const char* key; PairList ObjectRecord::*list; int32_t group; };
        // All sections are checked here, including later ones that repeat a code, unlike in
        // CheckPlayedPictures and the beat sounds.
        for (const KindInfo& kind : m_kinds) {
            const int32_t code = kind.record.code;
            // The weapon list changes its group with weaponspeed: above 0 its pictures are sought
            // in the shot group, at 0 or below in the effect group. The keys are in lower case to
            // match keyLines.
            const ListGroup lists[] = {
                {"beataction", &ObjectRecord::beataction, code}, {"normal", &ObjectRecord::normal, code},
                {"weapon", &ObjectRecord::weapon,
                 kind.record.weaponspeed > 0 ? picture::kShotGroup : picture::kEffectGroup},
                {"bomb", &ObjectRecord::bomb, picture::kEffectGroup},
                {"destroy", &ObjectRecord::destroy, picture::kEffectGroup},
            };
            for (const ListGroup& l : lists) {
                const int32_t group = l.group;
                // A set, so a picture used by ten frames is named once and the keys come out in
                // rising order.
                std::set<int32_t> missing;
                // Only the pair of group 0 and key 0 is passed over; key 0 in another group is
                // looked up like the rest.
                for (const PairEntry& e : kind.record.*l.list)
                    if ((group != 0 || e.key != 0) && !m_pictures.count({group, e.key}))
                        missing.insert(e.key);
                if (missing.empty())
                    continue;
                KeyPlace where = kind.section;
                where.key = l.key;
                // Without a line of its own the message keeps the line of the section header.
                if (auto it = kind.keyLines.find(l.key); it != kind.keyLines.end())
                    where.line = it->second;
                std::string keys;
                for (int32_t k : missing)
                    keys += (keys.empty() ? "" : ", ") + std::to_string(k);
                Warn(where, "no picture in gameimgs for group " + std::to_string(group) + ", key(s) " + keys +
                                " (files named x_" + std::to_string(group) + "_KEY.png)");
            }
        }
        for (int32_t code : m_cards)
            if (code > 0 && !m_pictures.count({code, picture::kCard})) {
                const KindInfo* kind = FindKind(code);
                Warn(kind ? kind->section : KeyPlace{kIniLabel, 0, "setting", ""},
                     "kind " + std::to_string(code) + " can be obtained but has no card picture (x_" +
                         std::to_string(code) + "_0.png)");
            }
    }

    // The pictures the game asks for by fixed keys (panels, banners, visitor,
    // bonus item) and those a kind's role adds to its lists: the seed's hit
    // pictures of whatever walks in, a wall's worried face, a hungry unit.
    void CheckPlayedPictures()
    {
        // Gives at most one warning per call, with the missing keys joined in the order given, so
        // keys that belong to one feature are best passed together.
        auto need = [this](int32_t group, std::span<const int32_t> keys, const KeyPlace& where,
                           const std::string& why) {
            std::string missing;
            for (int32_t k : keys)
                if (!m_pictures.count({group, k}))
                    missing += (missing.empty() ? "" : ", ") + std::to_string(k);
            if (!missing.empty())
                Warn(where, "no picture in gameimgs for group " + std::to_string(group) + ", key(s) " + missing + " (" +
                                why + ")");
        };
        const KeyPlace images{"gameresource/gameimgs", 0, "", ""};
        // The label keys form an unbroken range with both ends included, so they are listed here
        // instead of being kept as a table.
        std::vector<int32_t> labels;
        for (int32_t k = picture::kPriceLabelFirst; k <= picture::kPriceLabelLast; ++k)
            labels.push_back(k);
        need(picture::kPanelGroup, picture::kPanelKeys, images, "the panels and the start button");
        need(picture::kPanelGroup, labels, images, "the price labels");
        need(picture::kBannerGroup, picture::kBannerKeys, images, "the pass-end banner");
        // Each look has a group of its own, counted up from kVisitorGroup, with the same keys in
        // each.
        for (int32_t variant = 0; variant < picture::kVisitorVariants; ++variant)
            need(picture::kVisitorGroup + variant, picture::kVisitorKeys, images,
                 variant == 0 ? "the visitor" : "the visitor's second look");
        need(picture::kBonusGroup, picture::kBonusKeys, images, "the bonus item");
        if (m_passSelect)
            need(picture::kPanelGroup, picture::kPassSelectKeys, images, "the pass select arrows and number");
        if (m_endless)
            need(picture::kPanelGroup, picture::kEndlessKeys, images, "the endless button");
        if (m_shovel)
            need(picture::kPanelGroup, std::array{picture::kShovel, picture::kShovelLifted}, images,
                 "the shovel lying by the bar and lifted");
        // Gathered once so that each kind below is tested by a quick look-up instead of a walk
        // through all the spawns.
        std::set<int32_t> spawned;
        for (const SpawnInfo& s : m_spawns)
            spawned.insert(s.entry.kind);
        std::set<int32_t> seen;
        for (const KindInfo& kind : m_kinds) {
            const ObjectRecord& r = kind.record;
            if (!seen.insert(r.code).second)
                continue;  // look-ups find the first section of a code
            if (spawned.count(r.code))
                need(r.code, std::array{picture::kSeedHit1, picture::kSeedHit2}, kind.section, "hit by the seed");
            // Three things must hold: the kind is a wall by role or code, it has no weapon frames,
            // and the player can obtain it. A wall that only a pass spawns is not asked for this
            // picture.
            if (IsWall(kind) && r.weapon.empty() && m_cards.count(r.code))
                need(r.code, std::array{picture::kWallWorried}, kind.section, "a wall's face when an enemy is near");
            // Asked for only when eatstar and beattimes are both above 0 and there are weapon
            // frames; a kind that lacks one of these gets no warning.
            if (r.eatstar > 0 && !r.weapon.empty() && r.beattimes > 0)
                need(r.code, std::array{picture::kHungry}, kind.section, "hungry");
            // Key 0 is passed over and repeats are merged. Each key left is then reported by a
            // call of its own, so two missing styles give two warnings at the same line.
            std::set<int32_t> style;
            for (const PairEntry& e : r.beatstyle)
                if (e.key != 0 && !m_pictures.count({r.code, e.key}))
                    style.insert(e.key);
            for (int32_t k : style)
                need(r.code, std::array{k}, KeyAt(kind, "beatstyle"), "its beat style");
        }
    }

    // The key must be given in lower case, as keyLines stores it. A key that the section does not
    // have gives the line of the section header.
    static KeyPlace KeyAt(const KindInfo& kind, const char* key)
    {
        KeyPlace where = kind.section;
        where.key = key;
        if (auto it = kind.keyLines.find(key); it != kind.keyLines.end())
            where.line = it->second;
        return where;
    }

    void ReadSounds()
    {
        std::vector<std::string> list;
        // Kept apart from the set of sounds, so that CheckSounds can tell a missing folder from
        // one that lacks some files.
        m_hasSoundFolder = m_files.IsFolder(".\\gameresource\\sound");
        m_files.ListFiles(".\\gameresource\\sound", list);
        for (const std::string& path : list) {
            int32_t group = 0, key = 0;
            // A file whose name gives no group and key is passed over without a message, whereas a
            // misnamed picture is an error.
            if (SoundKeysFromPath(path, group, key))
                m_sounds.insert({group, key});
        }
    }

    // Every sound the game and the campaign play: the game's own keys, the
    // window's refusal sounds, a card sound for every kind the player can
    // hold, and each kind's beatsound keys. A missing one is silent in the game.
    void CheckSounds()
    {
        // Leaves after one warning, as otherwise each sound would be reported missing on its own.
        if (!m_hasSoundFolder) {
            Warn({"gameresource/sound", 0, "", ""}, "folder missing; the game plays no sound at all");
            return;
        }
        std::vector<int32_t> gameKeys;
        for (int32_t k = sound::kFirstGameKey; k <= sound::kLastGameKey; ++k)
            gameKeys.push_back(k);
        const std::string group = std::to_string(sound::kGameGroup);
        // Looks in the game group only and gathers the missing keys into one warning. The reason
        // is placed inside the closing bracket, so it brings its own semicolon or is empty.
        auto needSounds = [&](const std::vector<int32_t>& keys, const std::string& why) {
            std::string missing;
            for (int32_t k : keys)
                if (!m_sounds.count({sound::kGameGroup, k}))
                    missing += (missing.empty() ? "" : ", ") + std::to_string(k);
            if (!missing.empty())
                Warn({"gameresource/sound", 0, "", ""}, "no sound for group " + group + ", key(s) " + missing +
                                                            " (files named x_" + group + "_KEY.wav" + why + ")");
        };
        needSounds(gameKeys, "");
        // Reported one by one and not through needSounds, because each key has a line in test.ini
        // to point at.
        for (const auto& [key, where] : m_passMusic)
            if (!m_sounds.count({sound::kGameGroup, key}))
                Warn(where, "no sound for group " + group + ", key " + std::to_string(key) + " (a file named x_" +
                                group + "_" + std::to_string(key) + ".wav); the pass is played in silence");
        needSounds({sound::kRefusalKeys.begin(), sound::kRefusalKeys.end()}, "; the window's sounds of a refused press");
        if (m_shovel)
            needSounds({sound::kShovelDig}, "; the shovel digging a unit off the field");
        // The card sounds share one group, with the kind's code as the key; card pictures are the
        // other way round, with the code as the group.
        for (int32_t code : m_cards)
            if (code > 0 && !m_sounds.count({sound::kCardGroup, code})) {
                const KindInfo* kind = FindKind(code);
                Warn(kind ? kind->section : KeyPlace{kIniLabel, 0, "setting", ""},
                     "kind " + std::to_string(code) + " can be obtained but has no card sound (x_" +
                         std::to_string(sound::kCardGroup) + "_" +
                         std::to_string(code) + ".wav)");
            }
        // Later sections with a code already seen are passed over, in line with FindKind.
        std::set<int32_t> seen;
        for (const KindInfo& kind : m_kinds) {
            const ObjectRecord& r = kind.record;
            if (!seen.insert(r.code).second)
                continue;
            // The numbers are keys within the kind's own group, so key 2 of kind 15 is sought as
            // x_15_2.wav. A number of 0 or below asks for no sound.
            const std::pair<const char*, int32_t> keys[] = {
                {"beatsound1", r.beatsound1}, {"beatsound2", r.beatsound2}, {"beatsound3", r.beatsound3}};
            for (const auto& [name, key] : keys)
                if (key > 0 && !m_sounds.count({r.code, key}))
                    Warn(KeyAt(kind, name), "no sound for group " + std::to_string(r.code) + ", key " +
                                                std::to_string(key) + " (a file named x_" + std::to_string(r.code) +
                                                "_" + std::to_string(key) + ".wav)");
        }
    }

    void CheckMedia()
    {
        // The game goes on without them, so they are warnings; but each one
        // the player meets as a message box or a wrong cursor.
        for (const MediaFailure& f : CheckMediaFiles(m_files, m_options.decoders))
            Warn({f.path, 0, "", ""}, f.problem);
        for (const MediaFailure& f : CheckPictureHeaders(m_files))
            Warn({f.path, 0, "", ""}, f.problem);
        for (const MediaFailure& f : CheckLanguagePictures(m_files, m_options.decoders.pictures))
            Warn({f.path, 0, "", ""}, f.problem);
    }

    // The game plays the copy in the documents folder, not this file, once it
    // has been copied: a modder must know when the two have parted.
    void CheckPerUserCopy()
    {
        // Without a documents folder there is no second copy to compare.
        if (!m_options.documentsDir)
            return;
        if (const auto notice = CheckStaleCopy(m_files, ".\\test.ini", PerUserTestIni(*m_options.documentsDir))) {
            // The notice covers two files and has no single place, so it is written without Warn
            // and must be counted by hand to reach the summary.
            m_out << "warning: " << *notice << '\n';
            ++m_warnings;
        }
    }

    FileSystem m_files;
    IniService m_ini;
    std::ostream& m_out;
    const DataCheckOptions& m_options;
    int m_errors = 0;
    int m_warnings = 0;
    // In file order and with repeated codes kept; m_kindByCode holds positions in this list, so it
    // must not be sorted or shortened after IndexKinds.
    std::vector<KindInfo> m_kinds;
    std::vector<std::pair<PassRecord, KeyPlace>> m_passes;
    std::vector<std::pair<int32_t, KeyPlace>> m_passMusic;  // each pass's music key and its place
    std::vector<std::pair<int32_t, KeyPlace>> m_passBanners;  // each pass's banner key and its place
    std::vector<SpawnInfo> m_spawns;
    // Pairs of group and key, in that order.
    std::set<std::pair<int32_t, int32_t>> m_pictures;
    // The codes the player can obtain, from the obtained list and from each pass's enco.
    std::set<int32_t> m_cards;
    std::vector<int32_t> m_obtained;
    KeyPlace m_obtainedWhere{kIniLabel, 0, "setting", "getanimal"};
    std::map<int32_t, size_t> m_kindByCode;
    std::set<std::pair<int32_t, int32_t>> m_sounds;
    bool m_hasSoundFolder = false;
    bool m_shovel = false;      // the pack's switches: their pictures and sounds are asked for
    bool m_passSelect = false;
    bool m_endless = false;
};

}  // namespace

// The checker lives only for this one expression, which is long enough for the references it holds
// to out and options. The result is 1 when there was an error and 0 otherwise.
int RunDataCheck(const std::string& resourcesDir, std::ostream& out, const DataCheckOptions& options)
{
    return Checker(resourcesDir, out, options).Run();
}
