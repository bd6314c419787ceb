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

// A file saved by a Windows editor may begin with a UTF-8 byte order mark;
// it is not part of the first line.
size_t TextStart(const std::string& text)
{
    return text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = TextStart(text);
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

namespace {

// One line of the raw text: where it starts, where its content ends, and where
// its line ending ("\n", "\r\n" or none at the end of the file) ends.
struct RawLine {
    size_t begin = 0;
    size_t contentEnd = 0;
    size_t end = 0;
};

std::vector<RawLine> RawLines(const std::string& text)
{
    std::vector<RawLine> lines;
    size_t start = TextStart(text);
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        RawLine line;
        line.begin = start;
        line.end = nl == std::string::npos ? text.size() : nl + 1;
        line.contentEnd = nl == std::string::npos ? text.size() : nl;
        if (line.contentEnd > start && text[line.contentEnd - 1] == '\r')
            --line.contentEnd;
        lines.push_back(line);
        start = line.end;
    }
    return lines;
}

}  // namespace

bool IniService::WriteString(const std::string& gamePath, const std::string& section, const std::string& key,
                             const std::string& value, std::string* error) const
{
    if (value.find_first_of("\r\n") != std::string::npos || key.find_first_of("=\r\n") != std::string::npos) {
        if (error)
            *error = "a line break in key or value \"" + key + "\"";
        return false;
    }
    // A file that exists but cannot be read must not be replaced by one that
    // holds only this value.
    std::string text;
    if (!m_files.ReadWhole(gamePath, text) && m_files.FileExists(gamePath)) {
        if (error)
            *error = "cannot read the file";
        return false;
    }

    // The edit touches one line (or adds one or three); every other byte of
    // the file stays as it was, line endings included.
    const std::vector<RawLine> lines = RawLines(text);
    const char* eol = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    int sectionLine = -1, keyLine = -1, lastKeyLine = -1;
    bool inSection = false;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const RawLine& raw = lines[i];
        const std::string line = Trim(text.substr(raw.begin, raw.contentEnd - raw.begin));
        std::string name, k, v;
        if (SectionHeader(line, name)) {
            inSection = sectionLine < 0 && SameName(name, section);
            if (inSection)
                sectionLine = lastKeyLine = i;
        } else if (inSection && KeyLine(line, k, v)) {
            lastKeyLine = i;
            if (keyLine < 0 && SameName(k, key))
                keyLine = i;
        }
    }

    std::string out;
    if (keyLine >= 0) {
        // Keep the key as it is spelled (and indented) and replace what follows "=".
        const RawLine& raw = lines[keyLine];
        const size_t eq = text.find('=', raw.begin);
        out = text.substr(0, eq + 1) + value + text.substr(raw.contentEnd);
    } else if (sectionLine >= 0) {
        const RawLine& after = lines[lastKeyLine];
        std::string head = text.substr(0, after.end);
        if (after.end == after.contentEnd)  // the last line of the file had no ending
            head += eol;
        out = head + key + "=" + value + eol + text.substr(after.end);
    } else {
        out = text;
        if (!out.empty() && out.back() != '\n')
            out += eol;
        if (!lines.empty() && !Trim(text.substr(lines.back().begin)).empty())
            out += eol;
        out += "[" + section + "]" + eol + key + "=" + value + eol;
    }
    return m_files.WriteAtomic(gamePath, out, error);
}
