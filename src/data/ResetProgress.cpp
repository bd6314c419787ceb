/*
 * Replaces the player's copy of test.ini with the pack's and deletes the two saved object files.
 * The order protects the old progress: the pack is read first, an interrupted save is settled, the
 * old copy is backed up, and only then is it overwritten. Each step reports to the stream, and a
 * failure before the overwrite ends the run with 1.
 */
#include "data/ResetProgress.h"

#include <filesystem>
#include <system_error>

#include "platform/FileSet.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

int ResetProgress(const std::string& resourcesDir, const std::string& documentsDir, std::ostream& out)
{
    const FileSystem files(resourcesDir);
    std::error_code ec;
    const std::string pack = fs::absolute(files.NativePath(".\\test.ini"), ec).lexically_normal().string();
    // Joined the way the game joins it (a "\\" in the path is a folder
    // separator to the game), so both mean the same folder.
    const std::string documents = fs::absolute(documentsDir, ec).string();
    const fs::path folder = fs::path(files.NativePath(documents + "\\Tesmar3DSet")).lexically_normal();
    const std::string copy = (folder / "test.ini").string();
    const std::string backup = copy + ".bak";

    // Held in memory before anything is written, so an unreadable pack cannot cost the player the
    // old copy.
    std::string packBytes;
    if (!files.ReadWhole(pack, packBytes)) {
        out << "tesmar: cannot read " << pack << "; nothing was changed\n";
        return 1;
    }
    if (!fs::is_directory(folder, ec)) {
        out << "No saved progress in " << folder.string() << "; the game copies " << pack
            << " there on its next start\n";
        return 0;
    }
    // A save cut short is finished (or dropped) first, so that it cannot
    // overwrite the fresh copy at the next start.
    RecoverFileSet(files, folder.string() + "/", {"test.ini", "grect.dat", "gaction.dat"});

    // Looked for only after the recovery, so the backup holds the settled copy; if there is none,
    // the backup is skipped and the pack's file is still written.
    if (files.FileExists(copy)) {
        std::string oldBytes, error;
        if (!files.ReadWhole(copy, oldBytes)) {
            out << "tesmar: cannot read " << copy << "; nothing was changed\n";
            return 1;
        }
        if (!files.WriteAtomic(backup, oldBytes, &error)) {
            out << "tesmar: cannot write " << backup << " (" << error << "); nothing was changed\n";
            return 1;
        }
        out << "Kept the old copy as " << backup << '\n';
    }
    std::string error;
    if (!files.WriteAtomic(copy, packBytes, &error)) {
        out << "tesmar: cannot write " << copy << " (" << error << "); the old copy is unchanged\n";
        return 1;
    }
    out << "Replaced " << copy << " with " << pack << '\n';

    // By now test.ini is already replaced, so a failed delete does not stop the loop: the other
    // file is still tried, and 1 is returned at the end.
    int status = 0;
    for (const char* name : {"grect.dat", "gaction.dat"}) {
        const fs::path saved = folder / name;
        if (!fs::exists(saved, ec))
            continue;
        if (fs::remove(saved, ec)) {
            out << "Deleted the saved objects in " << saved.string() << '\n';
        } else {
            out << "tesmar: cannot delete " << saved.string() << " (" << ec.message() << ")\n";
            status = 1;
        }
    }
    return status;
}
