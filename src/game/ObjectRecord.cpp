#include "game/ObjectRecord.h"

PairList* ObjectRecord::ListByNumber(int number)
{
    switch (number) {
    case 1: return &beataction;
    case 2: return &frames;
    case 3: return &weapon;
    case 4: return &bomb;
    case 5: return &normal;
    case 6: return &destroy;
    case 7: return &beatstyle;
    case 8: return &weapondirnum;
    default: return nullptr;
    }
}

const PairList* ObjectRecord::ListByNumber(int number) const
{
    return const_cast<ObjectRecord*>(this)->ListByNumber(number);
}
