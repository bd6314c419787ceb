#include "data/TestIni.h"

#include <algorithm>
#include <unordered_set>

#include "game/GameContext.h"
#include "data/KeyTable.h"
#include "platform/IniFile.h"

void LoadTestIni(GameContext& g, const std::string& path)
{
    const IniService* ini = g.platform.ini;
    if (!ini)
        return;
    // One parse of the file gives the same sections, keys and values as the
    // three requests of the INI service, and the line of each for messages.
    const IniDocument doc = ini->Load(path);
    // Messages name the file the way this machine spells it.
    const std::string shown = g.ShownPath(path);
    if (!doc.refused.empty())
        throw InvalidArgument(shown + ": " + doc.refused);
    int32_t endlessBest = -1;
    ProgressTargets progress{g.state.m_obtained, g.state.m_nPassNum, g.state.m_nScrProc, g.state.m_nMoney,
                             &g.state.m_shovel.enabled, &g.state.m_passSelect.enabled,
                             &g.state.m_endless.enabled, &g.state.m_passSelect.maxPass, &endlessBest,
                             &g.state.m_blankCard};
    std::unordered_set<int32_t> kindCodes;
    for (const IniSection& section : doc.sections) {
        ObjectRecord kind;
        KindRole role;
        PassRecord pass;
        const SectionKind sk = ClassifySection(section.name);
        kind.code = SectionCode(section.name);
        // Each spawn key puts its entry in front of the pass's list; they are
        // gathered newest last and turned round once, so a pass of many keys
        // costs no more than its keys.
        std::vector<SpawnEntry> newestLast;
        for (const IniKey& key : section.keys) {
            const KeyPlace where{shown, key.line, section.name, key.name};
            pass.spawns.clear();
            // A role key with a bad value is left out: the check names it.
            if (ApplyKey(sk, key.name, key.value, kind, pass, progress, where) == KeyResult::NoRow &&
                sk == SectionKind::Kind)
                ApplyRoleKey(key.name, key.value, role);
            if (!pass.spawns.empty())
                newestLast.push_back(pass.spawns.front());
        }
        pass.spawns.assign(newestLast.rbegin(), newestLast.rend());
        if (sk == SectionKind::Kind) {
            if (kindCodes.insert(kind.code).second)
                g.state.m_kindRoles.Add(kind.code, role);
            g.state.m_kinds.push_back(std::move(kind));
        }
        else if (sk == SectionKind::Pass)
            g.state.m_passes.push_back(std::move(pass));
    }
    // A file from before these keys: the pass being played is the highest
    // reached, and endless play waits for the campaign to be won.
    g.state.m_passSelect.maxPass = std::max(g.state.m_passSelect.maxPass, g.state.m_nPassNum);
    g.state.m_endless.unlocked = endlessBest >= 0;
    g.state.m_endless.best = std::max(endlessBest, 0);
}
