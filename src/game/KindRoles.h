#pragma once
// Behaviour a kind states in its own section instead of taking it from its
// code: whether its objects are stepped as creatures (`creature`), and whether
// one without weapons stands as a wall that only shows its worried face
// (`wall`). A kind that says nothing keeps what its code gives it, so a pack
// without these keys plays as it always did.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "game/Ids.h"

struct KindRole {
    int8_t creature = -1;  // -1: as the code says; 0 no; 1 yes
    int8_t wall = -1;
};

// Codes that get the creature step by themselves; 10000 and 20000 have steps
// of their own, every other code is not stepped at all unless its kind says
// creature=1.
bool IsCreatureCode(int32_t code);

enum class RoleKeyResult { NotRoleKey, Applied, BadValue };

// "creature" or "wall" (any case) with the value 0 or 1. A role key with any
// other value is BadValue and leaves `role` as it was.
RoleKeyResult ApplyRoleKey(const std::string& key, const std::string& value, KindRole& role);
bool IsRoleKey(const std::string& key);
// Codes that may carry a role: the living ones (shots and effects have their
// own steps, and code 0 is the kind-less object).
inline bool CodeTakesRole(int32_t code) { return code > 0 && code::IsLiving(code); }

class KindRoles {
public:
    // The first section of a code decides, as every look-up by code does.
    void Add(int32_t code, const KindRole& role);
    bool Empty() const { return m_roles.empty(); }
    // Stepped as a creature: the kind's `creature` key, else the code's rule.
    bool IsCreature(int32_t code, bool byCode) const;
    // A creature without weapons that only shows its pictures 0 and 81: the
    // kind's `wall` key, else codes 200 or less.
    bool IsWall(int32_t code) const;

private:
    const KindRole* Find(int32_t code) const;
    std::unordered_map<int32_t, KindRole> m_roles;
};
