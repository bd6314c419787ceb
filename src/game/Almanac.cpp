#include "game/Almanac.h"

#include <algorithm>

#include "game/GameState.h"
#include "game/Ids.h"

namespace {

bool Holds(const std::vector<int32_t>& codes, int32_t code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The kind a code stands for is the first record of it, as every look-up of
// the rules takes it.
const ObjectRecord* FirstKind(const GameState& s, int32_t code)
{
    for (const ObjectRecord& k : s.m_kinds)
        if (k.code == code)
            return &k;
    return nullptr;
}

// Code 0 is a kind like any other once a pack gives it a section.
bool Listed(int32_t code)
{
    return code >= 0 && code::IsLiving(code);
}

}  // namespace

std::vector<AlmanacEntry> AlmanacEntries(const GameState& state, const std::vector<int32_t>& seenEnemies)
{
    std::vector<int32_t> enemies;
    for (const PassRecord& pass : state.m_passes)
        // The schedule is kept last-in-file first: the first sent is the last.
        for (auto e = pass.spawns.rbegin(); e != pass.spawns.rend(); ++e)
            if (Listed(e->kind) && !Holds(enemies, e->kind) && FirstKind(state, e->kind))
                enemies.push_back(e->kind);

    std::vector<int32_t> units;
    for (int32_t code : state.m_obtained)
        if (Listed(code) && !Holds(enemies, code) && !Holds(units, code) && FirstKind(state, code))
            units.push_back(code);
    const size_t owned = units.size();
    std::vector<int32_t> rest;
    for (const ObjectRecord& k : state.m_kinds)
        if (Listed(k.code) && !Holds(enemies, k.code) && !Holds(units, k.code) && !Holds(rest, k.code))
            rest.push_back(k.code);
    std::sort(rest.begin(), rest.end());
    units.insert(units.end(), rest.begin(), rest.end());

    std::vector<AlmanacEntry> entries;
    for (size_t i = 0; i < units.size(); ++i)
        entries.push_back({units[i], false, i < owned, FiguresOf(*FirstKind(state, units[i]))});
    for (int32_t code : enemies)
        entries.push_back({code, true, Holds(seenEnemies, code), FiguresOf(*FirstKind(state, code))});
    return entries;
}

bool NoteSeenEnemies(const GameState& state, std::vector<int32_t>& seen)
{
    bool added = false;
    for (const ObjectRecord& o : state.m_objects)
        if (o.isFree == 0 && o.friend_ < 0 && Listed(o.code) && !Holds(seen, o.code)) {
            seen.push_back(o.code);
            added = true;
        }
    return added;
}
