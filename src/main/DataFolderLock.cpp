#include "main/DataFolderLock.h"

#include <SDL.h>

#include <iostream>

#include "main/PictureOutcomesFile.h"
#include "platform/Files.h"
#include "platform/PictureOutcomes.h"
#include "platform/SoundOutcomes.h"

namespace {

// Taking the lock makes this game the only one that may write in the folder,
// so what a game killed while writing left staged is stale from now on. It
// goes at once: a run that never shows a picture never reads the picture
// outcomes, and would leave it for good.
FolderLock::Result TakeAndTidy(FolderLock& lock, const std::string& folder)
{
    const FolderLock::Result taken = lock.Take(folder);
    if (taken == FolderLock::Result::Taken) {
        PictureOutcomes::RemoveStaged(PictureOutcomesIn(folder));
        SoundOutcomes::RemoveStaged(SoundOutcomesIn(folder));
    }
    return taken;
}

}  // namespace

std::string GameDataFolder(const std::string& resourcesDir, const std::string& documentsDir)
{
    return FileSystem(resourcesDir).NativePath(documentsDir + "\\Tesmar3DSet");
}

std::string AlreadyRunningText(const std::string& dataFolder)
{
    return "Tesmar is already running with the data folder " + dataFolder +
           ". Only one game can use a data folder at a time; close the other one first.";
}

bool LockForRun(FolderLock& lock, const std::string& resourcesDir, const std::optional<std::string>& documentsDir,
                std::ostream& err)
{
    if (!documentsDir)
        return true;
    const std::string folder = GameDataFolder(resourcesDir, *documentsDir);
    if (TakeAndTidy(lock, folder) != FolderLock::Result::Busy)
        return true;  // a folder that cannot be locked cannot be written either; the game says so
    err << "tesmar: " << AlreadyRunningText(folder) << '\n';
    return false;
}

bool LockWindow(FolderLock& lock, const std::string& resourcesDir, const std::optional<std::string>& documentsDir)
{
    if (!documentsDir)
        return true;
    const std::string folder = GameDataFolder(resourcesDir, *documentsDir);
    if (TakeAndTidy(lock, folder) != FolderLock::Result::Busy)
        return true;
    const std::string text = AlreadyRunningText(folder);
    std::cerr << "tesmar: " << text << '\n';
    // Needs no SDL_Init; without a display it fails at once and standard error has said it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tesmar", text.c_str(), nullptr);
    return false;
}
