#pragma once
// Files of one folder replaced together. A saved game is grect.dat,
// gaction.dat and keys of test.ini; they are only meaningful as a whole, so
// after a crash, a full disk or a failed write at any moment the folder must
// hold the whole old set or the whole new one.
//
// How: every new file is first written beside its target under a name of our
// own, created exclusively with a random suffix ("grect.dat.tesmar-new-k3Xq9a"),
// and flushed; then a commit record naming each
// file with its size and checksum is written and renamed into place (the
// moment the new set exists); then each new file is renamed over its target
// and the record removed. At the next start RecoverFileSet finishes a set
// whose record exists and throws away one whose record does not.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FileSystem;

// The name of the commit record, in the folder of the set.
inline constexpr const char* kFileSetRecord = "tesmar-save.commit";
// Appended to a target's name, with "-" and six random characters, for its new
// bytes until the set is committed.
inline constexpr const char* kFileSetStagedSuffix = ".tesmar-new";

class FileSet {
public:
    // `folder` is a game path ending in "\" (the data folder).
    FileSet(const FileSystem& files, std::string folder);

    // The new bytes of one file of the folder (a plain name such as "grect.dat").
    void Put(const std::string& name, std::string bytes);

    // Replaces every file put, all or none. False on failure, with the file
    // and the reason; the old set is then whole, or the new one is, and the
    // next start completes it.
    bool Commit(std::string* failedFile = nullptr, std::string* error = nullptr);

    // The steps of a commit, for tests that stop one part-way as a crash
    // would: CommitSteps() of them, and the first `steps` of them run alone.
    size_t CommitSteps() const;
    bool CommitUntil(size_t steps, std::string* failedFile = nullptr, std::string* error = nullptr);

private:
    struct Entry {
        std::string name;
        std::string bytes;
        std::string staged;  // machine path of its new copy while one exists
    };
    std::string Native(const std::string& name) const;
    const FileSystem& m_files;
    std::string m_folder;
    std::vector<Entry> m_entries;
};

// What the start-up found of an earlier save.
struct FileSetRecovery {
    // Damaged: a file matched neither its new copy nor the record; the record
    // and the new copies are gone, the files kept as they are.
    // Unfinished: a rename failed; the record and its new copies stay for the
    // next try, and no temporary file is removed.
    enum class Outcome { Nothing, Completed, Dropped, Damaged, Unfinished };
    Outcome outcome = Outcome::Nothing;
    size_t removedFiles = 0;   // staged and temporary files of ours taken away
    std::string detail;        // for Damaged and Unfinished: the file and what went wrong
};

// Finishes or drops an interrupted save in `folder` (a game path ending in
// "\"), then removes the temporary files our writes leave when interrupted:
// "<name>.tesmar-new-XXXXXX" (and the fixed "<name>.tesmar-new" of earlier
// versions) and "<name>.tmp-XXXXXX" for each of `names` and for the commit
// record. Only one game uses a data folder at a time (see FolderLock.h), so
// all of these are leftovers. Files of other names are never touched.
FileSetRecovery RecoverFileSet(const FileSystem& files, const std::string& folder,
                               const std::vector<std::string>& names);

// The checksum the commit record keeps (64-bit FNV-1a).
uint64_t FileSetChecksum(std::string_view bytes);
