// The modder's check: reads the data the way the pass set-up does, but goes on
// after a fault so that one run lists every problem, each with its line.
#include "data/DataCheck.h"

#include <map>
#include <set>
#include <strings.h>

#include "data/ImageSets.h"
#include "data/KeyTable.h"
#include "data/ObjectRecord.h"
#include "data/TestIni.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

namespace {

constexpr const char* kIniLabel = "test.ini";

struct KindInfo {
    ObjectRecord record;
    KeyPlace section;                        // line of the section header
    std::map<std::string, int> keyLines;     // lower-case key name -> line
};

struct SpawnInfo {
    SpawnEntry entry;
    KeyPlace where;
};

class Checker {
public:
    Checker(const std::string& resourcesDir, std::ostream& out) : m_files(resourcesDir), m_ini(m_files), m_out(out) {}

    int Run()
    {
        const IniDocument doc = m_ini.Load(".\\test.ini");
        if (!doc.refused.empty()) {
            Error(std::string(kIniLabel) + ": " + doc.refused);
            return Finish();
        }
        if (!doc.loaded) {
            Error(std::string(kIniLabel) + ": cannot be read in " + m_files.ResourcesDir());
            return Finish();
        }
        ReadSections(doc);
        ReadPictures();
        CheckPasses();
        CheckKindPictures();
        return Finish();
    }

private:
    void Error(const std::string& text)
    {
        m_out << text << '\n';
        ++m_errors;
    }
    void Warn(const KeyPlace& where, const std::string& text)
    {
        m_out << DescribePlace(where, "warning: " + text) << '\n';
        ++m_warnings;
    }

    int Finish()
    {
        if (m_errors == 0 && m_warnings == 0)
            m_out << "no problems found\n";
        else
            m_out << m_errors << " error(s), " << m_warnings << " warning(s)"
                  << (m_errors ? "; the game stops at the first error" : "") << '\n';
        return m_errors ? 1 : 0;
    }

    static std::string Lower(std::string s)
    {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return s;
    }

    void ReadSections(const IniDocument& doc)
    {
        std::vector<int32_t> obtained;
        int32_t passNum = 0, scrProc = 0, money = 0;
        ProgressTargets progress{obtained, passNum, scrProc, money};
        for (const IniSection& section : doc.sections) {
            const SectionKind sk = ClassifySection(section.name);
            KindInfo kind;
            kind.record.code = SectionCode(section.name);
            kind.section = {kIniLabel, section.line, section.name, ""};
            PassRecord pass;
            std::vector<SpawnEntry> newestLast;
            for (const IniKey& key : section.keys) {
                const KeyPlace where{kIniLabel, key.line, section.name, key.name};
                kind.keyLines.emplace(Lower(key.name), key.line);
                // Spawn keys put their entry in front; gathered newest last and
                // turned round once at the end, as the game's reader does.
                pass.spawns.clear();
                try {
                    switch (ApplyKey(sk, key.name, key.value, kind.record, pass, progress, where)) {
                    case KeyResult::Applied: break;
                    case KeyResult::NoRow:
                        // "lastsel" is the progress loader's, not the key table's; "name" and
                        // "about" describe a kind to the player and are read by the window only.
                        if (!(sk == SectionKind::Setting && Lower(key.name) == "lastsel") &&
                            !(sk == SectionKind::Kind && IsDescriptionKey(key.name)))
                            Warn(where, "the game reads no key of this name (a typo?); ignored");
                        break;
                    case KeyResult::WrongSection: Warn(where, "read only in pass sections; ignored here"); break;
                    }
                } catch (const InvalidArgument& e) {
                    Error(e.what());
                }
                if (!pass.spawns.empty()) {
                    m_spawns.push_back({pass.spawns.front(), where});
                    newestLast.push_back(pass.spawns.front());
                }
                CheckValue(sk, key, where);
            }
            pass.spawns.assign(newestLast.rbegin(), newestLast.rend());
            if (sk == SectionKind::Kind)
                m_kinds.push_back(std::move(kind));
            else if (sk == SectionKind::Pass)
                m_passes.push_back({pass, {kIniLabel, section.line, section.name, ""}});
        }
        if (m_passes.empty())
            Warn({kIniLabel, 0, "", ""}, "no pass section; there is nothing to play");
        for (int32_t code : obtained)
            m_cards.insert(code);
    }

    // Values that read fine but do something a modder rarely means.
    void CheckValue(SectionKind sk, const IniKey& key, const KeyPlace& where)
    {
        if (sk != SectionKind::Kind)
            return;
        const std::string name = Lower(key.name);
        const int32_t v = ReadInt(key.value);
        if ((name == "beat" || name == "antibeat") && (v < -128 || v > 127))
            Warn(where, std::to_string(v) + " is outside -128..127 and wraps to " +
                            std::to_string(static_cast<int8_t>(static_cast<uint8_t>(v & 0xFF))));
        if (name == "createtime" && v == 0)
            Warn(where, "0 leaves the card locked until the pass ends");
    }

    void ReadPictures()
    {
        std::vector<std::string> list;
        if (!m_files.IsFolder(kGameImagesFolder))
            Warn({"gameresource/gameimgs", 0, "", ""}, "folder missing; every picture will be blank");
        m_files.ListFiles(kGameImagesFolder, list);
        for (const std::string& path : list) {
            int32_t group = 0, key = 0;
            if (PictureGroupKey(PictureName(path), group, key))
                m_pictures.insert({group, key});
            else
                Error(path + ": a picture in gameimgs must be named prefix_group_key.ext; "
                             "the game stops loading pictures at this file");
        }
        for (const std::string& path : FramePicturePaths())
            if (!m_files.FileExists(path))
                Warn({path, 0, "", ""}, "missing frame picture; its place in the result screens stays blank");
    }

    const KindInfo* FindKind(int32_t code) const
    {
        for (const KindInfo& k : m_kinds)
            if (k.record.code == code)
                return &k;
        return nullptr;
    }

    void CheckPasses()
    {
        std::set<int32_t> warnedDestroy;
        for (const SpawnInfo& s : m_spawns) {
            const int32_t code = s.entry.kind;
            if (code <= 0) {
                Warn(s.where, "kind code " + std::to_string(code) + " never spawns and blocks this pass for good");
                continue;
            }
            const KindInfo* kind = FindKind(code);
            if (!kind) {
                Warn(s.where, "kind " + std::to_string(code) + " is defined by no kind section");
                continue;
            }
            if (kind->record.destroy.empty() && warnedDestroy.insert(code).second)
                Warn(kind->section, "spawned by a pass but has no destroy frames: its death never ends, so "
                                    "that pass can never be won");
        }
        for (const auto& [pass, where] : m_passes)
            if (pass.enco > 0)
                m_cards.insert(pass.enco);
    }

    void CheckKindPictures()
    {
        // The group each list's pictures are looked up in: the kind's own frames
        // under its code, flying shots under 10000, strikes, explosions and deaths
        // (effect objects) under 20000.
        struct ListGroup { const char* key; PairList ObjectRecord::*list; int32_t group; };
        for (const KindInfo& kind : m_kinds) {
            const int32_t code = kind.record.code;
            const ListGroup lists[] = {
                {"beataction", &ObjectRecord::beataction, code}, {"normal", &ObjectRecord::normal, code},
                {"weapon", &ObjectRecord::weapon, kind.record.weaponspeed > 0 ? 10000 : 20000},
                {"bomb", &ObjectRecord::bomb, 20000}, {"destroy", &ObjectRecord::destroy, 20000},
            };
            for (const ListGroup& l : lists) {
                const int32_t group = l.group;
                std::set<int32_t> missing;
                for (const PairEntry& e : kind.record.*l.list)
                    if ((group != 0 || e.key != 0) && !m_pictures.count({group, e.key}))
                        missing.insert(e.key);
                if (missing.empty())
                    continue;
                KeyPlace where = kind.section;
                where.key = l.key;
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
            if (code > 0 && !m_pictures.count({code, 0})) {
                const KindInfo* kind = FindKind(code);
                Warn(kind ? kind->section : KeyPlace{kIniLabel, 0, "setting", ""},
                     "kind " + std::to_string(code) + " can be obtained but has no card picture (x_" +
                         std::to_string(code) + "_0.png)");
            }
    }

    FileSystem m_files;
    IniService m_ini;
    std::ostream& m_out;
    int m_errors = 0;
    int m_warnings = 0;
    std::vector<KindInfo> m_kinds;
    std::vector<std::pair<PassRecord, KeyPlace>> m_passes;
    std::vector<SpawnInfo> m_spawns;
    std::set<std::pair<int32_t, int32_t>> m_pictures;
    std::set<int32_t> m_cards;
};

}  // namespace

int RunDataCheck(const std::string& resourcesDir, std::ostream& out)
{
    return Checker(resourcesDir, out).Run();
}
