/*
 * Finds a pair list by walking the field table and counting only the PairList members, so 3 gives
 * weapon.
 */
#include "game/ObjectRecord.h"

#include "game/ObjectRecordFields.h"

// The lists are numbered by their place in the field table.
PairList* ObjectRecord::ListByNumber(int number)
{
    PairList* found = nullptr;
    int seen = 0;
    fields::ForEach<ObjectRecord>([&](const auto& field) {
        if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(field)>::Type, PairList>)
            if (++seen == number)
                found = &(this->*field.member);
    });
    return found;
}

const PairList* ObjectRecord::ListByNumber(int number) const
{
    // The cast only reuses the search above, which changes nothing in the record.
    return const_cast<ObjectRecord*>(this)->ListByNumber(number);
}
