#pragma once
// The INI service: section names, the key names of a section, one value, and
// writing one value. Names are compared with case ignored, file order is kept,
// every other line survives a write, and writes are atomic. Values are read
// whole (no 1024-character cut).

#include <string>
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
    std::vector<IniKey> keys;
};

// Parsed view of a file, with the line of every section and key (for messages).
struct IniDocument {
    std::vector<IniSection> sections;
    bool loaded = false;
    static IniDocument Parse(const std::string& text);
    const IniSection* Find(const std::string& section) const;
};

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

private:
    const FileSystem& m_files;
};
