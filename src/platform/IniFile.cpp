#include "platform/IniFile.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/Files.h"

namespace {

char Fold(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names are compared as the Windows service compares them: ASCII letters in
// any case. Every byte counts, so the index and a scan always agree.
int CompareNames(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(Fold(a[i]));
        const unsigned char y = static_cast<unsigned char>(Fold(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareNames(a, b) == 0;
}

std::string FoldedName(std::string_view name)
{
    std::string s(name);
    for (char& c : s)
        c = Fold(c);
    return s;
}

bool Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Every line of every read goes through here: a plain loop, where
// find_first_not_of searches the set of blanks once a character.
std::string_view Trim(std::string_view s)
{
    size_t begin = 0, end = s.size();
    while (begin < end && Blank(s[begin]))
        ++begin;
    while (end > begin && Blank(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

// A file saved by a Windows editor may begin with a UTF-8 byte order mark;
// it is not part of the first line.
size_t TextStart(std::string_view text)
{
    return text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

// "[name]" gives name.
bool SectionHeader(std::string_view trimmed, std::string_view& name)
{
    if (trimmed.size() < 2 || trimmed.front() != '[')
        return false;
    const auto close = trimmed.find(']');
    if (close == std::string_view::npos)
        return false;
    name = Trim(trimmed.substr(1, close - 1));
    return true;
}

bool KeyLine(std::string_view trimmed, std::string_view& key, std::string_view& value)
{
    if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#')
        return false;
    const auto eq = trimmed.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = Trim(trimmed.substr(0, eq));
    value = Trim(trimmed.substr(eq + 1));
    // Like the Windows service: a value wrapped in quotes loses them.
    if (value.size() >= 2 && ((value.front() == '"' && value.back() == '"') ||
                               (value.front() == '\'' && value.back() == '\'')))
        value = value.substr(1, value.size() - 2);
    return !key.empty();
}

// One line of the raw text: where it starts, where its content ends (before
// "\n" or "\r\n"), and where its line ending ends.
struct RawLine {
    size_t begin = 0;
    size_t contentEnd = 0;
    size_t end = 0;
};

// Calls `take` for every line in order; one pass, no copies.
template <typename Take>
void ForEachLine(std::string_view text, Take&& take)
{
    size_t start = TextStart(text);
    while (start < text.size()) {
        const size_t nl = text.find('\n', start);
        RawLine line;
        line.begin = start;
        line.end = nl == std::string_view::npos ? text.size() : nl + 1;
        line.contentEnd = nl == std::string_view::npos ? text.size() : nl;
        if (line.contentEnd > start && text[line.contentEnd - 1] == '\r')
            --line.contentEnd;
        if (!take(line))
            return;
        start = line.end;
    }
}

// Positions 0..n-1 ordered by name, equal names in file order; `name(i)`
// gives the i-th name. The names are folded once into one buffer and sorted
// as plain bytes with the position breaking ties: the order CompareNames and
// a stable sort give. Most names differ in their first eight bytes, so those
// are compared first as one number.
template <typename Name>
std::vector<uint32_t> SortedByName(size_t n, Name&& name)
{
    struct Item {
        uint64_t prefix;  // the first eight folded bytes, big-endian, zeros after the end
        uint32_t at, size, index;
    };
    std::vector<Item> items(n);
    size_t total = 0;
    for (size_t i = 0; i < n; ++i)
        total += name(static_cast<uint32_t>(i)).size();
    std::string folded;
    folded.reserve(total);
    for (size_t i = 0; i < n; ++i) {
        const std::string_view v = name(static_cast<uint32_t>(i));
        uint64_t prefix = 0;
        for (size_t k = 0; k < 8; ++k)
            prefix = (prefix << 8) | (k < v.size() ? static_cast<unsigned char>(Fold(v[k])) : 0u);
        items[i] = {prefix, static_cast<uint32_t>(folded.size()), static_cast<uint32_t>(v.size()),
                    static_cast<uint32_t>(i)};
        for (char c : v)
            folded.push_back(Fold(c));
    }
    const std::string_view all(folded);
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int c = all.substr(a.at, a.size).compare(all.substr(b.at, b.size));
        return c != 0 ? c < 0 : a.index < b.index;
    });
    std::vector<uint32_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = items[i].index;
    return order;
}

// Binary search of an index made by SortedByName.
template <typename Name>
int FindByName(const std::vector<uint32_t>& index, std::string_view wanted, Name&& name)
{
    const auto it = std::lower_bound(index.begin(), index.end(), wanted, [&](uint32_t i, std::string_view w) {
        return CompareNames(name(i), w) < 0;
    });
    if (it == index.end() || !SameName(name(*it), wanted))
        return -1;
    return static_cast<int>(*it);
}

// A key named twice in a section counts once, the first time, as the Windows
// service sees it. Sorting by name finds the repeats in n log n; the keys
// keep their file order.
void IndexKeys(IniSection& s)
{
    auto name = [&](uint32_t i) -> std::string_view { return s.keys[i].name; };
    std::vector<uint32_t> order = SortedByName(s.keys.size(), name);
    std::vector<bool> repeat(s.keys.size(), false);
    bool any = false;
    for (size_t i = 1; i < order.size(); ++i)
        if (SameName(s.keys[order[i - 1]].name, s.keys[order[i]].name))
            repeat[order[i]] = any = true;
    if (any) {
        size_t kept = 0;
        for (size_t i = 0; i < s.keys.size(); ++i)
            if (!repeat[i]) {
                if (kept != i)
                    s.keys[kept] = std::move(s.keys[i]);
                ++kept;
            }
        s.keys.resize(kept);
        order = SortedByName(s.keys.size(), name);
    }
    s.keysByName = std::move(order);
}

}  // namespace

const IniKey* IniSection::FindKey(std::string_view key) const
{
    const int at = FindByName(keysByName, key, [&](uint32_t i) -> std::string_view { return keys[i].name; });
    return at < 0 ? nullptr : &keys[static_cast<size_t>(at)];
}

namespace {

// The sections and keys Parse would keep, counted without keeping any, so
// that a file too large to hold is refused before memory is spent on it.
size_t CountEntries(std::string_view text, size_t stopAbove)
{
    size_t entries = 0;
    bool anySection = false;
    ForEachLine(text, [&](const RawLine& raw) {
        const std::string_view line = Trim(text.substr(raw.begin, raw.contentEnd - raw.begin));
        std::string_view name, key, value;
        if (SectionHeader(line, name)) {
            anySection = true;
            ++entries;
        } else if (anySection && KeyLine(line, key, value)) {
            ++entries;
        }
        return entries <= stopAbove;
    });
    return entries;
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text)
{
    IniDocument doc;
    // Every section or key takes a line of at least two characters and its
    // line ending, so a text shorter than this cannot hold too many and needs
    // no count first.
    constexpr size_t kCountAbove = 3 * kMaxIniEntries;
    if (text.size() >= kCountAbove && CountEntries(text, kMaxIniEntries) > kMaxIniEntries) {
        doc.refused = "more than " + std::to_string(kMaxIniEntries) +
                      " sections and keys, far more than any game holds; the file was not read";
        return doc;
    }
    doc.loaded = true;
    // A section named twice is one section, as the Windows service sees it.
    std::unordered_map<std::string, uint32_t> byName;
    IniSection* current = nullptr;
    int lineNo = 0;
    byName.reserve(1024);
    ForEachLine(text, [&](const RawLine& raw) {
        ++lineNo;
        const std::string_view line = Trim(text.substr(raw.begin, raw.contentEnd - raw.begin));
        std::string_view name, key, value;
        if (SectionHeader(line, name)) {
            const auto [it, added] = byName.emplace(FoldedName(name), static_cast<uint32_t>(doc.sections.size()));
            if (added)
                doc.sections.push_back({std::string(name), lineNo, {}, {}});
            current = &doc.sections[it->second];
        } else if (current && KeyLine(line, key, value)) {
            current->keys.push_back({std::string(key), std::string(value), lineNo});
        }
        return true;
    });
    for (IniSection& s : doc.sections)
        IndexKeys(s);
    doc.sectionsByName = SortedByName(doc.sections.size(),
                                      [&](uint32_t i) -> std::string_view { return doc.sections[i].name; });
    return doc;
}

const IniSection* IniDocument::Find(std::string_view section) const
{
    const int at =
        FindByName(sectionsByName, section, [&](uint32_t i) -> std::string_view { return sections[i].name; });
    return at < 0 ? nullptr : &sections[static_cast<size_t>(at)];
}

IniDocument IniService::Load(const std::string& gamePath) const
{
    const int64_t size = m_files.FileSize(gamePath);
    if (size > static_cast<int64_t>(kMaxIniBytes)) {
        IniDocument doc;
        doc.refused = std::to_string(size) + " bytes, more than the " + std::to_string(kMaxIniBytes) +
                      " the game reads; the file was not read";
        return doc;
    }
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
    // One value needs no document: a scan in file order finds the first key
    // of the name in the first block of the section that has it, which is
    // what the document would hold, at the cost of the text alone.
    if (m_files.FileSize(gamePath) > static_cast<int64_t>(kMaxIniBytes))
        return def;
    std::string text;
    if (!m_files.ReadWhole(gamePath, text))
        return def;
    const std::string_view all(text);
    // Only a text long enough to hold too many entries needs them counted
    // (see Parse); any other is read up to the value and no further.
    const bool counting = all.size() >= 3 * kMaxIniEntries;
    bool anySection = false, inSection = false, found = false;
    size_t entries = 0;
    std::string_view value;
    ForEachLine(all, [&](const RawLine& raw) {
        const std::string_view line = Trim(all.substr(raw.begin, raw.contentEnd - raw.begin));
        std::string_view name, k, v;
        if (SectionHeader(line, name)) {
            ++entries;
            anySection = true;
            inSection = SameName(name, section);
        } else if (anySection && (counting || (inSection && !found)) && KeyLine(line, k, v)) {
            ++entries;
            if (inSection && !found && SameName(k, key)) {
                found = true;
                value = v;
            }
        }
        return counting ? entries <= kMaxIniEntries : !found;
    });
    // A file the document would refuse gives nothing here either.
    if (!found || entries > kMaxIniEntries)
        return def;
    return std::string(value);
}

bool EditIniText(const std::string& text, const std::string& section, const std::string& key,
                 const std::string& value, std::string& out, std::string* error)
{
    if (value.find_first_of("\r\n") != std::string::npos || key.find_first_of("=\r\n") != std::string::npos) {
        if (error)
            *error = "a line break in key or value \"" + key + "\"";
        return false;
    }

    // The edit touches one line (or adds one or three); every other byte of
    // the file stays as it was, line endings included.
    const std::string_view all(text);
    const char* eol = all.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    bool haveSection = false, haveKey = false, inSection = false;
    RawLine keyLine, lastKeyLine, lastLine;
    ForEachLine(all, [&](const RawLine& raw) {
        lastLine = raw;
        const std::string_view line = Trim(all.substr(raw.begin, raw.contentEnd - raw.begin));
        std::string_view name, k, v;
        if (SectionHeader(line, name)) {
            inSection = !haveSection && SameName(name, section);
            if (inSection) {
                haveSection = true;
                lastKeyLine = raw;
            }
        } else if (inSection && KeyLine(line, k, v)) {
            lastKeyLine = raw;
            if (!haveKey && SameName(k, key)) {
                haveKey = true;
                keyLine = raw;
            }
        }
        return true;
    });

    out.clear();
    if (haveKey) {
        // Keep the key as it is spelled (and indented) and replace what follows "=".
        const size_t eq = all.find('=', keyLine.begin);
        out.reserve(text.size() + value.size());
        out.append(all.substr(0, eq + 1)).append(value).append(all.substr(keyLine.contentEnd));
    } else if (haveSection) {
        const RawLine& after = lastKeyLine;
        const bool ended = after.end > after.contentEnd && all[after.end - 1] == '\n';
        out.reserve(text.size() + key.size() + value.size() + 4);
        if (ended) {
            out.append(all.substr(0, after.end));
        } else {
            // The file's last line had no proper ending (none, or a bare
            // "\r"): it gets the file's own before the new line, which would
            // otherwise be glued onto it.
            out.append(all.substr(0, after.contentEnd)).append(eol);
        }
        out.append(key).append("=").append(value).append(eol).append(all.substr(after.end));
    } else {
        out = text;
        if (!out.empty() && out.back() != '\n') {
            if (out.back() == '\r')
                out.pop_back();
            out += eol;
        }
        if (lastLine.end > 0 && !Trim(all.substr(lastLine.begin)).empty())
            out += eol;
        out += "[" + section + "]" + eol + key + "=" + value + eol;
    }
    return true;
}

bool IniService::ReadForEdit(const std::string& gamePath, std::string& text, std::string* error) const
{
    text.clear();
    const int64_t size = m_files.FileSize(gamePath);
    if (size > static_cast<int64_t>(kMaxIniBytes)) {
        if (error)
            *error = "the file is larger than " + std::to_string(kMaxIniBytes) + " bytes";
        return false;
    }
    // A file that exists but cannot be read must not be replaced by one that
    // holds only this value.
    if (!m_files.ReadWhole(gamePath, text) && m_files.FileExists(gamePath)) {
        if (error)
            *error = "cannot read the file";
        return false;
    }
    return true;
}

bool IniService::WriteString(const std::string& gamePath, const std::string& section, const std::string& key,
                             const std::string& value, std::string* error) const
{
    std::string text, out;
    if (!ReadForEdit(gamePath, text, error) || !EditIniText(text, section, key, value, out, error))
        return false;
    return m_files.WriteAtomic(gamePath, out, error);
}
