#include "main/DataFolderLock.h"

#include <SDL.h>

#include <iostream>

#include "platform/Files.h"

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
    if (lock.Take(folder) != FolderLock::Result::Busy)
        return true;  // a folder that cannot be locked cannot be written either; the game says so
    err << "tesmar: " << AlreadyRunningText(folder) << '\n';
    return false;
}

bool LockWindow(FolderLock& lock, const std::string& resourcesDir, const std::optional<std::string>& documentsDir)
{
    if (!documentsDir)
        return true;
    const std::string folder = GameDataFolder(resourcesDir, *documentsDir);
    if (lock.Take(folder) != FolderLock::Result::Busy)
        return true;
    const std::string text = AlreadyRunningText(folder);
    std::cerr << "tesmar: " << text << '\n';
    // Needs no SDL_Init; without a display it fails at once and standard error has said it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tesmar", text.c_str(), nullptr);
    return false;
}
