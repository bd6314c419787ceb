#include "game/PassPictures.h"

#include <algorithm>

std::vector<int32_t> PassKindImages(const PassRecord& pass, const std::vector<ImageEntry>& images)
{
    // Spawns are taken from the end of the list, so its last entry comes first.
    std::vector<int32_t> kinds;
    for (auto it = pass.spawns.rbegin(); it != pass.spawns.rend(); ++it)
        if (std::find(kinds.begin(), kinds.end(), it->kind) == kinds.end())
            kinds.push_back(it->kind);
    std::vector<int32_t> ids;
    for (int32_t kind : kinds)
        for (const ImageEntry& image : images)
            if (image.group == kind && image.imageId != 0 &&
                std::find(ids.begin(), ids.end(), image.imageId) == ids.end())
                ids.push_back(image.imageId);
    return ids;
}
