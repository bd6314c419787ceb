/*
 * Remembers the converted length of each sound that loaded, so a later start can answer Known from
 * the kept file while the sound's identity is unchanged. The first Known or Loaded call reads that
 * file under the mutex, and both mark the entry they match or store as asked. Save turns the asked
 * entries into text through Write, which closes it with a line count and a hash; Read accepts a
 * text only when both agree.
 */
#include "platform/SoundOutcomes.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "platform/StagedFile.h"

namespace {

// Far more than a pack's sounds need: a larger file is not ours.
constexpr std::streamoff kMaxKeptBytes = 8 << 20;

uint64_t Fnv1a(const std::string& text, size_t length)
{
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < length; ++i) {
        // Without the cast, bytes of 0x80 and up would be sign-extended where char is signed, and
        // the hash would differ between platforms.
        hash ^= static_cast<unsigned char>(text[i]);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(uint64_t value)
{
    // Sixteen digits and the terminating zero. The fixed width keeps leading zeros, so Read can
    // compare hashes as text.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

SoundOutcomes::SoundOutcomes(std::string file, std::string decoder)
    : m_file(std::move(file)), m_header("tesmar sound outcomes 1 " + std::move(decoder))
{}

void SoundOutcomes::RemoveStaged(const std::string& file)
{
    std::remove(staged_file::StagedName(file).c_str());
}

std::string SoundOutcomes::Write(const std::string& header, const std::map<std::string, Entry>& entries)
{
    std::string text = header + '\n';
    size_t count = 0;
    for (const auto& [path, e] : entries) {
        if (!e.asked)
            continue;  // a file this start did not ask for: perhaps gone
        std::ostringstream line;
        line << e.identity.size << ' ' << e.identity.mtimeNs << ' ' << e.identity.ctimeNs << ' ' << e.identity.inode
             << ' ' << e.identity.device << ' ' << e.convertedBytes << ' ' << path << '\n';
        text += line.str();
        // Counts the lines written, not the map's entries: unasked ones are left out, and Read
        // compares this number with the lines it finds.
        ++count;
    }
    // The check covers every byte before it, the count the lines.
    text += "end " + std::to_string(count) + ' ' + Hex(Fnv1a(text, text.size())) + '\n';
    return text;
}

std::map<std::string, SoundOutcomes::Entry> SoundOutcomes::Read(const std::string& header, const std::string& text)
{
    std::map<std::string, Entry> entries;
    // The last line is the check; everything before it must be what it checks.
    if (text.size() < 2 || text.back() != '\n')
        return entries;
    const size_t lastStart = text.rfind('\n', text.size() - 2);
    if (lastStart == std::string::npos)
        return entries;
    // For "H\nend 0 x\n", 10 bytes, the search from 8 skips the final newline and finds the one at
    // 1, so body is 2 and the last line is the 7 bytes "end 0 x".
    const size_t body = lastStart + 1;
    std::istringstream last(text.substr(body, text.size() - 1 - body));
    std::string word, hash;
    size_t count = 0;
    if (!(last >> word >> count >> hash) || word != "end" || hash != Hex(Fnv1a(text, body)))
        return entries;
    std::istringstream in(text.substr(0, body));
    std::string line;
    if (!std::getline(in, line) || line != header)
        return entries;  // another mixer, format or limits: everything loads anew
    // Gathered apart from `entries`, which stays empty, so one bad line rejects the whole text
    // instead of returning the part read so far.
    std::map<std::string, Entry> read;
    size_t lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        std::istringstream words(line);
        Entry e;
        // Wider than the stored field, so that 4294967296 is seen and refused below instead of
        // wrapping to 0.
        int64_t converted = 0;
        if (!(words >> e.identity.size >> e.identity.mtimeNs >> e.identity.ctimeNs >> e.identity.inode >>
              e.identity.device >> converted) ||
            words.get() != ' ')
            return entries;
        std::string path;
        std::getline(words, path);
        // A mixer chunk's length is a 32-bit count of whole bytes.
        if (path.empty() || converted <= 0 || converted > int64_t(UINT32_MAX) || e.identity.size < 0)
            return entries;
        e.convertedBytes = static_cast<uint32_t>(converted);
        read[path] = e;
    }
    if (lines != count || read.size() != count)
        return entries;
    return read;
}

void SoundOutcomes::ReadOnce()
{
    if (m_read)
        return;
    m_read = true;
    // Opened at the end so that tellg gives the size, which is checked before any memory is taken
    // for the text.
    std::ifstream in(m_file, std::ios::binary | std::ios::ate);
    if (!in)
        return;  // none yet
    const std::streamoff size = in.tellg();
    if (size <= 0 || size > kMaxKeptBytes)
        return;
    in.seekg(0);
    std::string text(static_cast<size_t>(size), '\0');
    if (!in.read(text.data(), size))
        return;
    m_entries = Read(m_header, text);
}

std::optional<uint32_t> SoundOutcomes::Known(const std::string& nativePath, const Identity& now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ReadOnce();
    auto it = m_entries.find(nativePath);
    if (it == m_entries.end() || !(it->second.identity == now))
        return std::nullopt;
    it->second.asked = true;
    return it->second.convertedBytes;
}

void SoundOutcomes::Loaded(const std::string& nativePath, const Identity& identity, uint32_t convertedBytes)
{
    // A zero length must not reach the file: Read would refuse the whole text for it, not just
    // that line.
    if (nativePath.empty() || nativePath.find('\n') != std::string::npos || convertedBytes == 0)
        return;  // a line a file, and only what the reader takes back
    std::lock_guard<std::mutex> lock(m_mutex);
    ReadOnce();
    m_entries[nativePath] = Entry{identity, convertedBytes, true};
    m_changed = true;
}

void SoundOutcomes::Save()
{
    std::string text;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_changed)
            return;
        m_changed = false;
        text = Write(m_header, m_entries);
    }
    // The text is complete by now, so the disk write needs no lock and holds up no other caller.
    staged_file::Replace(m_file, text);
}
