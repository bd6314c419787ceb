#pragma once
// The INI service: section names, the key names of a section, one value, and
// writing one value. Names are compared with case ignored, file order is kept,
// every other line survives a write, and writes are atomic. Values are read
// whole (no 1024-character cut).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FileSystem;

struct IniKey {
    std::string name;
    std::string value;
    int line = 0;
};

struct IniSection {
    std::string name;
    int line = 0;
    std::vector<IniKey> keys;             // file order
    std::vector<uint32_t> keysByName;     // positions in `keys`, by name with case ignored
    const IniKey* FindKey(std::string_view key) const;
};

// A file larger than this, or holding more sections and keys than this, is
// refused whole: no real test.ini comes near, and reading one would cost
// memory without bound.
constexpr size_t kMaxIniBytes = size_t{64} << 20;
constexpr size_t kMaxIniEntries = 1000000;

// Parsed view of a file, with the line of every section and key (for messages).
struct IniDocument {
    std::vector<IniSection> sections;     // file order
    std::vector<uint32_t> sectionsByName; // positions in `sections`, by name with case ignored
    bool loaded = false;
    std::string refused;                  // why a file that exists was not read; empty when read
    static IniDocument Parse(std::string_view text);
    const IniSection* Find(std::string_view section) const;
};

// The text of a file after writing one value, as WriteString writes it; false
// (with the reason in `error`) for a key or value that cannot be written.
bool EditIniText(const std::string& text, const std::string& section, const std::string& key,
                 const std::string& value, std::string& out, std::string* error = nullptr);

class IniService {
public:
    explicit IniService(const FileSystem& files) : m_files(files) {}

    std::vector<std::string> SectionNames(const std::string& gamePath) const;
    std::vector<std::string> KeyNames(const std::string& gamePath, const std::string& section) const;
    std::string GetString(const std::string& gamePath, const std::string& section, const std::string& key,
                          const std::string& def = "") const;
    // Creates the file, the section or the key when missing. False on failure,
    // with the reason in `error`.
    bool WriteString(const std::string& gamePath, const std::string& section, const std::string& key,
                     const std::string& value, std::string* error = nullptr) const;
    IniDocument Load(const std::string& gamePath) const;
    // The file's bytes for an edit; false (with the reason) when it exists but
    // cannot be read or is too large, so that it is never replaced by less.
    bool ReadForEdit(const std::string& gamePath, std::string& text, std::string* error) const;

private:
    const FileSystem& m_files;
};
