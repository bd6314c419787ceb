#include "game/PassPictures.h"

#include <algorithm>

std::vector<int32_t> PassKindImages(const PassRecord& pass, const std::vector<ImageEntry>& images,
                                    int64_t withinTicks)
{
    // Spawns are taken from the end of the list, so its last entry comes
    // first, each after its own wait.
    std::vector<int32_t> kinds;
    int64_t waited = 0;
    for (auto it = pass.spawns.rbegin(); it != pass.spawns.rend(); ++it) {
        if (withinTicks >= 0) {
            if (it != pass.spawns.rbegin() && (waited += it->delay) > withinTicks)
                break;
            if (it->kind <= 0)
                break;  // the schedule holds here for good
        }
        if (std::find(kinds.begin(), kinds.end(), it->kind) == kinds.end())
            kinds.push_back(it->kind);
    }
    std::vector<int32_t> ids;
    for (int32_t kind : kinds)
        for (const ImageEntry& image : images)
            if (image.group == kind && image.imageId != 0 &&
                std::find(ids.begin(), ids.end(), image.imageId) == ids.end())
                ids.push_back(image.imageId);
    return ids;
}
