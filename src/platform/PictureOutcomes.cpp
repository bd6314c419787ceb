/*
 * Remembers the size each picture decoded to, by path, and answers from that memory while the
 * file's identity is unchanged. The first Known or Decoded call reads the kept file into the map
 * under the mutex, and both mark the entry they match or store as asked. Save writes the asked
 * entries back, provided Decoded stored something.
 */
#include "platform/PictureOutcomes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/StagedFile.h"

PictureOutcomes::PictureOutcomes(std::string file, std::string decoder)
    : m_file(std::move(file)), m_header("tesmar picture outcomes 1 " + std::move(decoder))
{
}

std::optional<PictureOutcomes::Identity> PictureOutcomes::Identify(const std::string& nativePath)
{
    // stat follows links, so a link to a picture is identified by its target.
    struct stat st {};
    if (::stat(nativePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    Identity id;
    id.size = static_cast<int64_t>(st.st_size);
    // Seconds and nanoseconds become one number: 12 s and 5 ns give 12000000005.
    id.mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.ctimeNs = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    id.inode = static_cast<uint64_t>(st.st_ino);
    id.device = static_cast<uint64_t>(st.st_dev);
    return id;
}

void PictureOutcomes::RemoveStaged(const std::string& file)
{
    std::remove(staged_file::StagedName(file).c_str());
}

void PictureOutcomes::ReadOnce()
{
    if (m_read)
        return;
    // Set before the file is opened, so a missing or foreign file is tried once and not on every
    // call.
    m_read = true;
    std::ifstream in(m_file, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line) || line != m_header)
        return;  // none yet, or written by another decoder: everything is decoded
    // One file a line: size, times, inode, device, width, height, then the path to the end of the line.
    while (std::getline(in, line)) {
        std::istringstream words(line);
        Entry e;
        // The get() takes the one space after the height, so the getline below receives the path
        // exactly, inner spaces included: "640 480 a b.png" leaves "a b.png". A line that does not
        // parse is skipped and the others still count.
        if (!(words >> e.identity.size >> e.identity.mtimeNs >> e.identity.ctimeNs >> e.identity.inode >>
              e.identity.device >> e.size.width >> e.size.height) ||
            words.get() != ' ')
            continue;
        std::string path;
        std::getline(words, path);
        if (!path.empty() && e.size.width > 0 && e.size.height > 0)
            m_entries[path] = e;
    }
}

std::optional<PictureOutcomes::Size> PictureOutcomes::Known(const std::string& nativePath, const Identity& now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ReadOnce();
    auto it = m_entries.find(nativePath);
    if (it == m_entries.end() || !(it->second.identity == now))
        return std::nullopt;
    it->second.asked = true;
    return it->second.size;
}

void PictureOutcomes::Decoded(const std::string& nativePath, const Identity& identity, Size size)
{
    if (nativePath.empty() || nativePath.find('\n') != std::string::npos)
        return;  // a line a file
    std::lock_guard<std::mutex> lock(m_mutex);
    ReadOnce();
    m_entries[nativePath] = Entry{identity, size, true};
    m_changed = true;
}

void PictureOutcomes::Save()
{
    std::string text;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Known does not set m_changed, so a start that decoded nothing new leaves the kept file
        // as it is, unasked entries included.
        if (!m_changed)
            return;
        m_changed = false;
        text = m_header + '\n';
        for (const auto& [path, e] : m_entries) {
            if (!e.asked)
                continue;  // a file this start did not ask for: perhaps gone
            std::ostringstream line;
            line << e.identity.size << ' ' << e.identity.mtimeNs << ' ' << e.identity.ctimeNs << ' '
                 << e.identity.inode << ' ' << e.identity.device << ' ' << e.size.width << ' ' << e.size.height
                 << ' ' << path << '\n';
            text += line.str();
        }
    }
    // Written after the lock is released, so threads in Known or Decoded do not wait for the disk.
    staged_file::Replace(m_file, text);
}
