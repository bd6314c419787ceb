/*
 * Copies the game's data files beside the recording and returns the script comment line that says
 * how to play it back; a failed copy is reported in that line and ends the copying.
 */
#include "main/RecordedDocuments.h"

#include <filesystem>

std::string KeepStartingDocuments(const std::string& recordPath, const std::optional<std::string>& documentsDir)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!documentsDir || documentsDir->empty() || !fs::exists(fs::path(*documentsDir) / "Tesmar3DSet" / "test.ini", ec))
        return "# A first start: play it with an empty documents folder.";
    const fs::path from = fs::path(*documentsDir) / "Tesmar3DSet";
    const fs::path to = fs::path(recordPath + ".documents") / "Tesmar3DSet";
    // Clears what an earlier recording of the same name left, so a file absent now does not stay
    // behind from then.
    fs::remove_all(fs::path(recordPath + ".documents"), ec);
    fs::create_directories(to, ec);
    for (const char* name : {"test.ini", "grect.dat", "gaction.dat"}) {
        // test.ini was found above; the other two may be missing and are skipped.
        if (!fs::exists(from / name, ec))
            continue;
        fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing, ec);
        if (ec)
            return "# The saved progress could not be kept (" + ec.message() + "): play it with a copy of " +
                   from.string() + " as it was.";
    }
    return "# Play it with --documents set to a copy of " + fs::path(recordPath + ".documents").filename().string() +
           " (the saved progress the session began with).";
}
