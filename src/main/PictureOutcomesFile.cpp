/*
 * Builds the paths of two cache files kept side by side in the data folder, the sound one derived
 * from the picture one so that both share one folder lookup.
 */
#include "main/PictureOutcomesFile.h"

#include <filesystem>

#include "main/DataFolderLock.h"

std::string PictureOutcomesFile(const std::string& resourcesDir, const std::optional<std::string>& documentsDir)
{
    if (!documentsDir || documentsDir->empty())
        return {};
    // Taken from the current folder, as the game takes a relative documents folder.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(*documentsDir, ec);
    // The error_code overload reports failure without an exception for it, so callers get the same
    // empty path as with no folder.
    if (ec)
        return {};
    return PictureOutcomesIn(GameDataFolder(resourcesDir, absolute.string()));
}

std::string SoundOutcomesFile(const std::string& resourcesDir, const std::optional<std::string>& documentsDir)
{
    const std::string pictures = PictureOutcomesFile(resourcesDir, documentsDir);
    // Relies on PictureOutcomesIn adding a slash and a bare file name: "/d/pictures.cache" is cut
    // to "/d", giving "/d/sounds.cache".
    return pictures.empty() ? std::string() : SoundOutcomesIn(pictures.substr(0, pictures.rfind('/')));
}

std::string SoundOutcomesIn(const std::string& dataFolder)
{
    return dataFolder + "/sounds.cache";
}

std::string PictureOutcomesIn(const std::string& dataFolder)
{
    return dataFolder + "/pictures.cache";
}
