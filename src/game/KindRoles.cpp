#include "game/KindRoles.h"

#include <strings.h>

namespace {

// Blanks around the value are allowed; anything but one 0 or 1 is refused
// rather than read the C way (where "yes" would silently mean 0).
int ReadFlag(const std::string& value)
{
    size_t a = value.find_first_not_of(" \t");
    size_t b = value.find_last_not_of(" \t");
    if (a == std::string::npos || a != b)
        return -1;
    if (value[a] == '0')
        return 0;
    if (value[a] == '1')
        return 1;
    return -1;
}

}  // namespace

bool IsRoleKey(const std::string& key)
{
    return strcasecmp(key.c_str(), "creature") == 0 || strcasecmp(key.c_str(), "wall") == 0;
}

RoleKeyResult ApplyRoleKey(const std::string& key, const std::string& value, KindRole& role)
{
    if (!IsRoleKey(key))
        return RoleKeyResult::NotRoleKey;
    const int flag = ReadFlag(value);
    if (flag < 0)
        return RoleKeyResult::BadValue;
    (strcasecmp(key.c_str(), "wall") == 0 ? role.wall : role.creature) = static_cast<int8_t>(flag);
    return RoleKeyResult::Applied;
}

bool IsCreatureCode(int32_t code)
{
    return code::IsSteppedCreature(code);
}

void KindRoles::Add(int32_t code, const KindRole& role)
{
    if (!CodeTakesRole(code) || (role.creature < 0 && role.wall < 0))
        return;
    m_roles.emplace(code, role);  // a later section of the same code is ignored
}

const KindRole* KindRoles::Find(int32_t code) const
{
    if (m_roles.empty())
        return nullptr;
    auto it = m_roles.find(code);
    return it == m_roles.end() ? nullptr : &it->second;
}

bool KindRoles::IsCreature(int32_t code, bool byCode) const
{
    const KindRole* r = Find(code);
    return r && r->creature >= 0 ? r->creature == 1 : byCode;
}

bool KindRoles::IsWall(int32_t code) const
{
    const KindRole* r = Find(code);
    return r && r->wall >= 0 ? r->wall == 1 : code <= code::kWallCodeMax;
}
