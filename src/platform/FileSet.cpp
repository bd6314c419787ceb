#include "platform/FileSet.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sstream>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"

namespace {

// Version 2 names each file's staged copy; version 1 (staged copies at fixed
// names) is still finished when found.
constexpr const char* kRecordHead = "tesmar save set 2";
constexpr const char* kRecordHeadFixedNames = "tesmar save set 1";

std::string ErrnoText()
{
    return std::strerror(errno);
}

std::string Hex(uint64_t v)
{
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

bool WriteAll(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Created exclusively under a random name beside the target (so neither a
// link planted in advance nor a second game's save can be written through),
// flushed, so that once the record names it its bytes are on the disk.
// `staged` gets the file's machine path once it exists.
bool WriteStaged(const std::string& nativeTarget, std::string_view bytes, std::string& staged, std::string* error)
{
    std::string name = nativeTarget + kFileSetStagedSuffix + "-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = ErrnoText();
        return false;
    }
    staged = name;
    ::fchmod(fd, 0644);
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok && error)
        *error = ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error)
            *error = ErrnoText();
    }
    return ok;
}

// A rename is on the disk once its folder is flushed.
void SyncFolder(const std::string& nativeFolder)
{
    const int fd = ::open(nativeFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

struct RecordEntry {
    std::string name;
    std::string staged;  // the name of its new copy until renamed
    uint64_t size = 0;
    uint64_t checksum = 0;
};

std::string BaseName(const std::string& path)
{
    const size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string RecordText(const std::vector<RecordEntry>& entries)
{
    std::string body = std::string(kRecordHead) + "\n";
    for (const RecordEntry& e : entries)
        body += std::to_string(e.size) + " " + Hex(e.checksum) + " " + e.staged + " " + e.name + "\n";
    return body + "end " + Hex(FileSetChecksum(body)) + "\n";
}

bool PlainName(const std::string& name)
{
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

// False for a record that is not whole and ours (a torn or foreign file).
bool ParseRecord(const std::string& text, std::vector<RecordEntry>& entries)
{
    const size_t endAt = text.rfind("end ");
    if (endAt == std::string::npos || text.size() != endAt + 4 + 16 + 1 || text.back() != '\n')
        return false;
    const std::string body = text.substr(0, endAt);
    if (text.compare(endAt + 4, 16, Hex(FileSetChecksum(body))) != 0)
        return false;
    std::istringstream in(body);
    std::string line;
    if (!std::getline(in, line) || (line != kRecordHead && line != kRecordHeadFixedNames))
        return false;
    const bool namesStaged = line == kRecordHead;
    while (std::getline(in, line)) {
        RecordEntry e;
        const size_t a = line.find(' ');
        const size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
        if (b == std::string::npos || b + 1 >= line.size())
            return false;
        try {
            e.size = std::stoull(line.substr(0, a));
            e.checksum = std::stoull(line.substr(a + 1, b - a - 1), nullptr, 16);
        } catch (...) {
            return false;
        }
        e.name = line.substr(b + 1);
        if (namesStaged) {
            const size_t c = e.name.find(' ');
            if (c == std::string::npos)
                return false;
            e.staged = e.name.substr(0, c);
            e.name = e.name.substr(c + 1);
        } else {
            e.staged = e.name + kFileSetStagedSuffix;
        }
        // Only plain names of the folder, and a staged copy of our own
        // naming: a record never points elsewhere.
        if (!PlainName(e.name) || !PlainName(e.staged) ||
            e.staged.compare(0, e.name.size() + std::strlen(kFileSetStagedSuffix), e.name + kFileSetStagedSuffix) != 0)
            return false;
        entries.push_back(std::move(e));
    }
    return !entries.empty();
}

bool Matches(const FileSystem& files, const std::string& gamePath, const RecordEntry& e)
{
    const int64_t size = files.FileSize(gamePath);
    if (size < 0 || static_cast<uint64_t>(size) != e.size)
        return false;
    std::string bytes;
    return files.ReadWhole(gamePath, bytes) && bytes.size() == e.size && FileSetChecksum(bytes) == e.checksum;
}

bool OurTemporary(const std::string& entry, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        if (entry.size() <= name.size() || strncasecmp(entry.c_str(), name.c_str(), name.size()) != 0)
            continue;
        const std::string rest = entry.substr(name.size());
        // "<name>.tesmar-new-XXXXXX", and the fixed name earlier versions used.
        if (rest == kFileSetStagedSuffix)
            return true;
        if (rest.size() == std::strlen(kFileSetStagedSuffix) + 7 && rest.compare(0, std::strlen(kFileSetStagedSuffix) + 1,
                                                                          std::string(kFileSetStagedSuffix) + "-") == 0)
            return true;
        // WriteAtomic's "<target>.tmp-XXXXXX".
        if (rest.size() == 11 && rest.compare(0, 5, ".tmp-") == 0)
            return true;
    }
    return false;
}

// Finishes the set of a commit record found in the folder; the record is
// removed whatever it held.
FileSetRecovery::Outcome FinishRecordedSet(const FileSystem& files, const std::string& folder, std::string& detail)
{
    const std::string recordPath = folder + kFileSetRecord;
    std::string text;
    if (!files.ReadWhole(recordPath, text))
        return FileSetRecovery::Outcome::Nothing;
    std::vector<RecordEntry> entries;
    FileSetRecovery::Outcome outcome = FileSetRecovery::Outcome::Completed;
    if (!ParseRecord(text, entries)) {
        // Written by a rename, a record is whole or absent; a damaged one
        // commits nothing, so the old files stay.
        outcome = FileSetRecovery::Outcome::Dropped;
        entries.clear();
    }
    // Every file must be found new, either still staged or already renamed;
    // otherwise the set is left as it is rather than made a mix.
    std::vector<bool> staged(entries.size(), false);
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string target = folder + entries[i].name;
        staged[i] = Matches(files, folder + entries[i].staged, entries[i]);
        if (!staged[i] && !Matches(files, target, entries[i])) {
            outcome = FileSetRecovery::Outcome::Damaged;
            detail = entries[i].name + " matches neither its new copy nor the record of the last save";
        }
    }
    if (outcome == FileSetRecovery::Outcome::Completed) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!staged[i])
                continue;
            const std::string target = files.NativePath(folder + entries[i].name);
            const std::string from = files.NativePath(folder + entries[i].staged);
            if (::rename(from.c_str(), target.c_str()) != 0) {
                detail = entries[i].name + ": " + ErrnoText();
                return FileSetRecovery::Outcome::Unfinished;  // the record stays for the next start
            }
        }
        SyncFolder(files.NativePath(folder));
    }
    ::unlink(files.NativePath(recordPath).c_str());
    SyncFolder(files.NativePath(folder));
    return outcome;
}

}  // namespace

uint64_t FileSetChecksum(std::string_view bytes)
{
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

FileSet::FileSet(const FileSystem& files, std::string folder) : m_files(files), m_folder(std::move(folder)) {}

void FileSet::Put(const std::string& name, std::string bytes)
{
    for (Entry& e : m_entries)
        if (e.name == name) {
            e.bytes = std::move(bytes);
            return;
        }
    m_entries.push_back({name, std::move(bytes), {}});
}

std::string FileSet::Native(const std::string& name) const
{
    return m_files.NativePath(m_folder + name);
}

size_t FileSet::CommitSteps() const
{
    // Finish an earlier set; stage each file; write the record; rename each
    // file; remove the record.
    return 2 * m_entries.size() + 3;
}

bool FileSet::Commit(std::string* failedFile, std::string* error)
{
    return CommitUntil(CommitSteps(), failedFile, error);
}

bool FileSet::CommitUntil(size_t steps, std::string* failedFile, std::string* error)
{
    const size_t n = m_entries.size();
    size_t step = 0;
    auto fail = [&](const std::string& file, const std::string& why) {
        if (failedFile)
            *failedFile = m_folder + file;
        if (error)
            *error = why;
        return false;
    };
    auto dropStaged = [&](size_t count) {
        for (size_t i = 0; i < count && i < n; ++i)
            if (!m_entries[i].staged.empty()) {
                ::unlink(m_entries[i].staged.c_str());
                m_entries[i].staged.clear();
            }
    };

    // A record left by an earlier commit whose last steps failed names a set
    // that is already the newest; it is finished before this one begins.
    if (step++ >= steps)
        return true;
    std::string detail;
    if (FinishRecordedSet(m_files, m_folder, detail) == FileSetRecovery::Outcome::Unfinished)
        return fail(kFileSetRecord, "an earlier save could not be finished: " + detail);

    for (size_t i = 0; i < n; ++i) {
        if (step++ >= steps)
            return true;
        std::string why;
        if (!WriteStaged(Native(m_entries[i].name), m_entries[i].bytes, m_entries[i].staged, &why)) {
            // The staged copy is what could not be written, once it exists:
            // the player looking at the named file must not blame the old one.
            const std::string atFault = m_entries[i].staged.empty() ? m_entries[i].name : BaseName(m_entries[i].staged);
            dropStaged(i + 1);
            return fail(atFault, why);
        }
    }

    if (step++ >= steps)
        return true;
    std::vector<RecordEntry> record;
    for (const Entry& e : m_entries)
        record.push_back({e.name, BaseName(e.staged), e.bytes.size(), FileSetChecksum(e.bytes)});
    std::string why;
    if (!m_files.WriteAtomic(m_folder + kFileSetRecord, RecordText(record), &why)) {
        dropStaged(n);
        return fail(kFileSetRecord, why);
    }
    SyncFolder(m_files.NativePath(m_folder));

    // From here on the new set is the save: a failure once a file is renamed
    // leaves the record, and the next start (or the next save) finishes the
    // renames. A failure at the first rename has changed nothing yet, so the
    // save is taken back whole and the player hears of it once, now.
    for (size_t i = 0; i < n; ++i) {
        if (step++ >= steps)
            return true;
        const std::string target = Native(m_entries[i].name);
        if (::rename(m_entries[i].staged.c_str(), target.c_str()) != 0) {
            const std::string why = ErrnoText();
            if (i == 0) {
                ::unlink(m_files.NativePath(m_folder + kFileSetRecord).c_str());
                dropStaged(n);
                SyncFolder(m_files.NativePath(m_folder));
            }
            return fail(m_entries[i].name, why);
        }
        m_entries[i].staged.clear();
    }

    if (step++ >= steps)
        return true;
    SyncFolder(m_files.NativePath(m_folder));
    ::unlink(m_files.NativePath(m_folder + kFileSetRecord).c_str());
    return true;
}

FileSetRecovery RecoverFileSet(const FileSystem& files, const std::string& folder,
                               const std::vector<std::string>& names)
{
    FileSetRecovery result;
    result.outcome = FinishRecordedSet(files, folder, result.detail);
    // The staged copies of a record that stays are the save it will finish.
    if (result.outcome == FileSetRecovery::Outcome::Unfinished)
        return result;

    std::vector<std::string> ours = names;
    ours.push_back(kFileSetRecord);
    const std::string nativeFolder = files.NativePath(folder);
    DIR* dir = ::opendir(nativeFolder.c_str());
    if (!dir)
        return result;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir))
        if (OurTemporary(entry->d_name, ours))
            stale.push_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : stale) {
        if (::unlink((nativeFolder + "/" + name).c_str()) == 0) {
            ++result.removedFiles;
            // New files without a record belong to a save that never happened.
            if (result.outcome == FileSetRecovery::Outcome::Nothing &&
                name.find(kFileSetStagedSuffix) != std::string::npos)
                result.outcome = FileSetRecovery::Outcome::Dropped;
        }
    }
    if (result.removedFiles)
        SyncFolder(nativeFolder);
    return result;
}
