#pragma once
// What loading each sound file gave at an earlier start, kept in a small file
// of the data folder beside the pictures' (platform/PictureOutcomes.h), so a
// start need not decode and convert again a file that has not changed: the
// length of the file's sound once converted to the mixer's format, which is
// all the headless device keeps and tells a sound that loads by. Only files
// that loaded are kept; a file that fails loads at every start and fails the
// same way. A file counts as unchanged under the same rule as a picture (its
// size, both times to the nanosecond, inode and device). The file ends with a
// check over all it holds: a file cut short, damaged or written by another
// mixer or device format is not taken at all.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/PictureOutcomes.h"

class SoundOutcomes {
public:
    using Identity = PictureOutcomes::Identity;

    // `file`: where they are kept (read when first asked, written by Save).
    // `decoder`: names the mixer, its output format and our limits.
    SoundOutcomes(std::string file, std::string decoder);

    // The converted length in bytes of a file that loaded at an earlier start
    // and is the same file now.
    std::optional<uint32_t> Known(const std::string& nativePath, const Identity& now);
    // A file, as `identity` was before it was loaded, loaded to this length now.
    void Loaded(const std::string& nativePath, const Identity& identity, uint32_t convertedBytes);
    // Writes the outcomes of the files asked about in this run when any was
    // learnt anew; a write that fails leaves them to be learnt again.
    void Save();
    // Removes the staged copy a game killed while writing `file` left (for
    // the holder of the data folder's lock only).
    static void RemoveStaged(const std::string& file);

    // The text of a kept file for these entries, and what a kept text holds
    // (empty when it is not whole, not ours or for another decoder).
    struct Entry {
        Identity identity;
        uint32_t convertedBytes = 0;
        bool asked = false;
    };
    static std::string Write(const std::string& header, const std::map<std::string, Entry>& entries);
    static std::map<std::string, Entry> Read(const std::string& header, const std::string& text);

private:
    void ReadOnce();  // with m_mutex held

    std::string m_file;
    std::string m_header;
    std::mutex m_mutex;
    std::map<std::string, Entry> m_entries;
    bool m_read = false;
    bool m_changed = false;
};
