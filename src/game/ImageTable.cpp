/*
 * Looks a picture up by scanning the table in order, so the first matching entry wins.
 */
#include "game/ImageTable.h"

#include "game/GameState.h"

int32_t FindImage(const GameState& state, int32_t group, int32_t key)
{
    if (group == 0 && key == 0)
        return 0;
    for (const ImageEntry& e : state.m_images)
        if (e.group == group && e.key == key)
            return e.imageId;
    return 0;
}
