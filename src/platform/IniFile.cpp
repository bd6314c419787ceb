#include "platform/IniFile.h"

#include <strings.h>

#include "platform/Files.h"

namespace {

std::string Trim(const std::string& s)
{
    const auto begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    const auto end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

bool SameName(const std::string& a, const std::string& b)
{
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// "[name]" gives name; anything else gives nullopt-like empty flag.
bool SectionHeader(const std::string& trimmed, std::string& name)
{
    if (trimmed.size() < 2 || trimmed.front() != '[')
        return false;
    const auto close = trimmed.find(']');
    if (close == std::string::npos)
        return false;
    name = Trim(trimmed.substr(1, close - 1));
    return true;
}

bool KeyLine(const std::string& trimmed, std::string& key, std::string& value)
{
    if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#')
        return false;
    const auto eq = trimmed.find('=');
    if (eq == std::string::npos)
        return false;
    key = Trim(trimmed.substr(0, eq));
    value = Trim(trimmed.substr(eq + 1));
    // Like the Windows service: a value wrapped in quotes loses them.
    if (value.size() >= 2 && ((value.front() == '"' && value.back() == '"') ||
                               (value.front() == '\'' && value.back() == '\'')))
        value = value.substr(1, value.size() - 2);
    return !key.empty();
}

}  // namespace

IniDocument IniDocument::Parse(const std::string& text)
{
    IniDocument doc;
    doc.loaded = true;
    IniSection* current = nullptr;
    int lineNo = 0;
    for (const std::string& raw : SplitLines(text)) {
        ++lineNo;
        const std::string line = Trim(raw);
        std::string name, key, value;
        if (SectionHeader(line, name)) {
            // A section named twice is one section, as the Windows service sees it.
            current = nullptr;
            for (auto& s : doc.sections)
                if (SameName(s.name, name))
                    current = &s;
            if (!current) {
                doc.sections.push_back({name, lineNo, {}});
                current = &doc.sections.back();
            }
        } else if (current && KeyLine(line, key, value)) {
            bool seen = false;
            for (const auto& k : current->keys)
                if (SameName(k.name, key))
                    seen = true;
            if (!seen)
                current->keys.push_back({key, value, lineNo});
        }
    }
    return doc;
}

const IniSection* IniDocument::Find(const std::string& section) const
{
    for (const auto& s : sections)
        if (SameName(s.name, section))
            return &s;
    return nullptr;
}

IniDocument IniService::Load(const std::string& gamePath) const
{
    std::string text;
    if (!m_files.ReadWhole(gamePath, text))
        return {};
    return IniDocument::Parse(text);
}

std::vector<std::string> IniService::SectionNames(const std::string& gamePath) const
{
    std::vector<std::string> names;
    for (const auto& s : Load(gamePath).sections)
        names.push_back(s.name);
    return names;
}

std::vector<std::string> IniService::KeyNames(const std::string& gamePath, const std::string& section) const
{
    std::vector<std::string> names;
    const IniDocument doc = Load(gamePath);
    if (const IniSection* s = doc.Find(section))
        for (const auto& k : s->keys)
            names.push_back(k.name);
    return names;
}

std::string IniService::GetString(const std::string& gamePath, const std::string& section, const std::string& key,
                                  const std::string& def) const
{
    const IniDocument doc = Load(gamePath);
    if (const IniSection* s = doc.Find(section))
        for (const auto& k : s->keys)
            if (SameName(k.name, key))
                return k.value;
    return def;
}

bool IniService::WriteString(const std::string& gamePath, const std::string& section, const std::string& key,
                             const std::string& value, std::string* error) const
{
    std::string text;
    m_files.ReadWhole(gamePath, text);  // a missing file is created
    const bool crlf = text.find("\r\n") != std::string::npos;
    std::vector<std::string> lines = SplitLines(text);

    // Find the section, the key in it, and the last key line of the section.
    int sectionLine = -1, keyLine = -1, lastKeyLine = -1;
    bool inSection = false;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const std::string line = Trim(lines[i]);
        std::string name, k, v;
        if (SectionHeader(line, name)) {
            inSection = sectionLine < 0 && SameName(name, section);
            if (inSection) {
                sectionLine = i;
                lastKeyLine = i;
            }
        } else if (inSection && KeyLine(line, k, v)) {
            lastKeyLine = i;
            if (keyLine < 0 && SameName(k, key))
                keyLine = i;
        }
    }

    if (keyLine >= 0) {
        const std::string& old = lines[keyLine];
        const auto eq = old.find('=');
        lines[keyLine] = old.substr(0, eq) + "=" + value;
    } else if (sectionLine >= 0) {
        lines.insert(lines.begin() + lastKeyLine + 1, key + "=" + value);
    } else {
        if (!lines.empty() && !Trim(lines.back()).empty())
            lines.push_back("");
        lines.push_back("[" + section + "]");
        lines.push_back(key + "=" + value);
    }

    const char* eol = crlf ? "\r\n" : "\n";
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += eol;
    }
    return m_files.WriteAtomic(gamePath, out, error);
}
