#include "platform/ClosingNotes.h"

#include <unistd.h>

#include "platform/RegularFiles.h"

namespace {

// Texts may hold line breaks; a NUL byte never appears in one.
constexpr char kSeparator = '\0';

std::string NotesPath(const std::string& nativeFolder)
{
    return nativeFolder + (nativeFolder.empty() || nativeFolder.back() == '/' ? "" : "/") + kClosingNotesFile;
}

std::vector<std::string> Split(const std::string& bytes)
{
    std::vector<std::string> texts;
    size_t from = 0;
    while (from < bytes.size()) {
        size_t end = bytes.find(kSeparator, from);
        if (end == std::string::npos)
            end = bytes.size();
        if (end > from)
            texts.push_back(bytes.substr(from, end - from));
        from = end + 1;
    }
    return texts;
}

}  // namespace

bool KeepClosingNotes(const std::string& nativeFolder, const std::vector<std::string>& texts, std::string* error)
{
    const std::string path = NotesPath(nativeFolder);
    // Notes of an earlier session nobody has started the game to see stay too.
    std::string bytes;
    if (!ReadRegularFile(path, bytes, kMaxClosingNotesBytes))
        bytes.clear();
    for (const std::string& text : texts) {
        std::string clean = text;
        std::erase(clean, kSeparator);
        if (clean.empty() || bytes.size() + clean.size() + 1 > kMaxClosingNotesBytes)
            continue;
        bytes += clean;
        bytes += kSeparator;
    }
    return WriteFileAtomically(path, bytes, error);
}

std::vector<std::string> TakeClosingNotes(const std::string& nativeFolder)
{
    const std::string path = NotesPath(nativeFolder);
    std::string bytes;
    const bool read = ReadRegularFile(path, bytes, kMaxClosingNotesBytes);
    // Removed whatever it held: a file that cannot be read would otherwise be met at every start.
    ::unlink(path.c_str());
    return read ? Split(bytes) : std::vector<std::string>{};
}
