#pragma once
// Files and folders. The game spells its paths the Windows way
// (".\gameresource\proc\bk1.jpg"); NativePath maps them onto this machine,
// relative paths below the resources folder the game runs in.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FileSystem {
public:
    explicit FileSystem(std::string resourcesDir = ".");

    const std::string& ResourcesDir() const { return m_root; }
    std::string NativePath(std::string_view gamePath) const;

    // True when a search for the path finds an entry (wildcards * and ? allowed in the last part).
    bool FileExists(std::string_view gamePath) const;
    bool IsFolder(std::string_view gamePath) const;
    bool CreateFolder(std::string_view gamePath) const;
    bool CopyFileOver(std::string_view fromGamePath, std::string_view toGamePath) const;
    // Appends folder + "\" + name for every file below the folder, depth first,
    // names beginning with '.' skipped, each folder's entries in name order.
    void ListFiles(const std::string& gameFolder, std::vector<std::string>& out) const;

    bool ReadWhole(std::string_view gamePath, std::string& bytes) const;
    // Size in bytes of a regular file; -1 when there is none.
    int64_t FileSize(std::string_view gamePath) const;
    // Reads the file piece by piece, at most `chunk` bytes a call, so a huge or
    // damaged file never has to fit in memory; `sink` returns false to stop.
    bool ReadInChunks(std::string_view gamePath, size_t chunk,
                      const std::function<bool(std::string_view)>& sink) const;
    // Writes a temporary file beside the target and renames it over the target,
    // so a crash or a full disk leaves the old file whole. On failure `error`
    // says why.
    bool WriteAtomic(std::string_view gamePath, std::string_view bytes, std::string* error = nullptr) const;

private:
    std::string m_root;
};

// The user's documents folder: `xdg-user-dir DOCUMENTS`'s answer (read from
// ~/.config/user-dirs.dirs), else ~/Documents; nullopt without a home.
std::optional<std::string> UserDocumentsFolder();
// The folder holding the running executable.
std::string ExecutableFolder();
