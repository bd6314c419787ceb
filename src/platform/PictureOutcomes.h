#pragma once
// What decoding each picture file gave at an earlier start, kept in a small
// file of the data folder, so that a start need not decode again a file that
// has not changed since it last decoded. Only pictures that decoded are kept:
// a file that fails is decoded at every start and fails the same way. A file
// counts as unchanged while its size, its modification and change times (to
// the nanosecond), its inode and its device are all what they were when it
// was decoded; copying, editing or touching a file makes it decode again.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

class PictureOutcomes {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // `file`: where they are kept (read when first asked, written by Save).
    // `decoder`: names the decoder and its limits; outcomes a different one
    // wrote are not taken.
    PictureOutcomes(std::string file, std::string decoder);

    // What a file is now, to ask about it and to record what decoding it gave.
    struct Identity {
        int64_t size = -1, mtimeNs = 0, ctimeNs = 0;
        uint64_t inode = 0, device = 0;
        bool operator==(const Identity&) const = default;
    };
    // Nullopt when the file cannot be looked at (it is then decoded, and fails).
    static std::optional<Identity> Identify(const std::string& nativePath);

    // The size of a file that decoded at an earlier start and is the same file now.
    std::optional<Size> Known(const std::string& nativePath, const Identity& now);
    // A file, as `identity` was before it was decoded, decoded to this size now.
    void Decoded(const std::string& nativePath, const Identity& identity, Size size);
    // Writes the outcomes of the files asked about in this run, when any of
    // them was decoded anew; a write that fails leaves them to be learnt
    // again next time.
    void Save();
    // Removes the staged copy a game killed while writing `file` left. Only
    // for the holder of the data folder's lock: no other game can be writing it.
    static void RemoveStaged(const std::string& file);

private:
    struct Entry {
        Identity identity;
        Size size;
        bool asked = false;
    };
    void ReadOnce();  // with m_mutex held

    std::string m_file;
    std::string m_header;
    std::mutex m_mutex;
    std::map<std::string, Entry> m_entries;
    bool m_read = false;
    bool m_changed = false;
};
