#include "platform/Files.h"

#include "platform/FolderNames.h"
#include "platform/RefusedWrites.h"
#include "platform/RegularFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxListedPath = 4096;

std::string Slashes(std::string_view gamePath)
{
    std::string p(gamePath);
    std::replace(p.begin(), p.end(), '\\', '/');
    // ".\x" and "./x" are relative to the game's folder.
    while (p.size() >= 2 && p[0] == '.' && p[1] == '/')
        p.erase(0, 2);
    if (p == ".")
        p.clear();
    return p;
}

bool Exists(const std::string& native)
{
    struct stat st;
    return ::stat(native.c_str(), &st) == 0;
}

// Pictures and sounds named in data made on Windows may differ in letter case
// from the files on disk; find the file the way Windows would.
std::string ResolveCase(const std::string& native)
{
    if (native.empty() || Exists(native))
        return native;
    const fs::path path(native);
    const fs::path relative = path.relative_path();
    const std::vector<fs::path> parts(relative.begin(), relative.end());
    const fs::path root = path.is_absolute() ? fs::path("/") : fs::path();
    auto prefix = [&](size_t count) {
        fs::path p = root;
        for (size_t i = 0; i < count; ++i)
            p /= parts[i];
        return p;
    };
    // The parts above the deepest folder that exists as spelled need no
    // search (most often that is the file's own folder).
    size_t spelled = parts.empty() ? 0 : parts.size() - 1;
    while (spelled > 0 && !Exists(prefix(spelled).string()))
        --spelled;
    fs::path resolved = prefix(spelled);
    for (size_t i = spelled; i < parts.size(); ++i) {
        const fs::path& part = parts[i];
        fs::path next = resolved / part;
        const std::string partName = part.string();
        if (!Exists(next.string()) && partName != "." && partName != "..") {
            const std::string found =
                FindNameIgnoringCase(resolved.empty() ? std::string(".") : resolved.string(), partName);
            if (found.empty())
                return native;
            next = resolved / found;
        }
        resolved = next;
    }
    return resolved.string();
}

std::string ErrnoText()
{
    return std::strerror(errno);
}

}  // namespace

FileSystem::FileSystem(std::string resourcesDir) : m_root(std::move(resourcesDir))
{
    if (m_root.empty())
        m_root = ".";
}

std::string FileSystem::NativePath(std::string_view gamePath) const
{
    std::string p = Slashes(gamePath);
    std::string native;
    if (!p.empty() && p[0] == '/')
        native = p;
    else if (p.empty())
        native = m_root;
    else
        native = m_root + "/" + p;
    // Collapse doubled slashes from "...\Tesmar3DSet\" joins.
    std::string out;
    out.reserve(native.size());
    for (char c : native)
        if (!(c == '/' && !out.empty() && out.back() == '/'))
            out += c;
    if (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return ResolveCase(out);
}

bool FileSystem::FileExists(std::string_view gamePath) const
{
    const std::string slashed = Slashes(gamePath);
    const size_t cut = slashed.find_last_of('/');
    const std::string last = cut == std::string::npos ? slashed : slashed.substr(cut + 1);
    if (last.find_first_of("*?") == std::string::npos)
        return Exists(NativePath(gamePath));
    // A search with wildcards in the last part, matched as Windows would:
    // letter case ignored.
    const std::string folder = NativePath(cut == std::string::npos ? std::string() : slashed.substr(0, cut + 1));
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (fnmatch(last.c_str(), entry.path().filename().c_str(), FNM_CASEFOLD) == 0)
            return true;
    return false;
}

bool FileSystem::IsFolder(std::string_view gamePath) const
{
    std::error_code ec;
    return fs::is_directory(NativePath(gamePath), ec);
}

bool FileSystem::CreateFolder(std::string_view gamePath) const
{
    const std::string native = NativePath(gamePath);
    if (WriteRefused(native))
        return IsFolder(gamePath);
    // Parents too: a fresh account may not have its documents folder yet.
    std::error_code ec;
    fs::create_directories(native, ec);
    return IsFolder(gamePath);
}

bool FileSystem::CopyFileOver(std::string_view fromGamePath, std::string_view toGamePath) const
{
    std::string bytes;
    if (!ReadWhole(fromGamePath, bytes))
        return false;
    return WriteAtomic(toGamePath, bytes);
}

namespace {

// Each folder is listed once, whatever links lead to it again.
void ListFilesIn(const std::string& gameFolder, const std::string& nativeFolder, std::vector<std::string>& out,
                 std::vector<std::pair<uint64_t, uint64_t>>& seen)
{
    std::error_code ec;
    struct Entry {
        std::string name;
        bool isDir;
        std::pair<uint64_t, uint64_t> id;
        bool operator<(const Entry& o) const { return name < o.name; }
    };
    std::vector<Entry> entries;
    for (const auto& entry : fs::directory_iterator(nativeFolder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.')
            continue;
        // The listing says what most entries are (a file), with no call for
        // each of the pack's hundreds of pictures; a link, or a file system
        // that does not say, is looked up. Only folders need stat's answer.
        std::error_code typeEc;
        struct stat st;
        const bool isDir = entry.is_directory(typeEc) && ::stat(entry.path().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        entries.push_back({name, isDir, isDir ? std::pair<uint64_t, uint64_t>(st.st_dev, st.st_ino)
                                               : std::pair<uint64_t, uint64_t>()});
    }
    // Name order, so listings (and which of two equal names wins) are the same on every machine.
    std::sort(entries.begin(), entries.end());
    for (const Entry& e : entries) {
        const std::string child = gameFolder + "\\" + e.name;
        if (!e.isDir) {
            out.push_back(child);
            continue;
        }
        // Links can make a folder its own child, or two children of one
        // folder the folder itself (a -> ., b -> .), which would be walked
        // for ever or exponentially: each folder is walked once. The bound on
        // the path's length stays for folders the system cannot tell apart.
        if (std::find(seen.begin(), seen.end(), e.id) != seen.end() || child.size() >= kMaxListedPath)
            continue;
        seen.push_back(e.id);
        ListFilesIn(child, nativeFolder + "/" + e.name, out, seen);
    }
}

}  // namespace

void FileSystem::ListFiles(const std::string& gameFolder, std::vector<std::string>& out) const
{
    std::vector<std::pair<uint64_t, uint64_t>> seen;
    const std::string native = NativePath(gameFolder);
    struct stat st;
    if (::stat(native.c_str(), &st) == 0)
        seen.emplace_back(st.st_dev, st.st_ino);
    ListFilesIn(gameFolder, native, out, seen);
}

int OpenRegularFile(const std::string& nativePath, uint64_t* size)
{
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer for ever.
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    // Reads of a regular file never block; the flag is dropped all the same.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (size)
        *size = static_cast<uint64_t>(st.st_size);
    return fd;
}

bool ReadRegularFile(const std::string& nativePath, std::string& bytes, size_t maxBytes)
{
    uint64_t size = 0;
    const int fd = OpenRegularFile(nativePath, &size);
    if (fd < 0)
        return false;
    if (size > maxBytes) {
        ::close(fd);
        return false;
    }
    // Read straight into the string: one copy of the file in memory, however large.
    std::string out;
    out.reserve(static_cast<size_t>(size));
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        // Counted as read, not as the size said: a file may grow meanwhile.
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            ok = false;
            break;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (ok)
        bytes = std::move(out);
    return ok;
}

bool FileSystem::ReadWhole(std::string_view gamePath, std::string& bytes) const
{
    // Regular files only: a FIFO would block the start, a link to /dev/zero
    // would fill the memory.
    return ReadRegularFile(NativePath(gamePath), bytes, kMaxReadBytes);
}

int64_t FileSystem::FileSize(std::string_view gamePath) const
{
    struct stat st;
    if (::stat(NativePath(gamePath).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return static_cast<int64_t>(st.st_size);
}

bool FileSystem::ReadInChunks(std::string_view gamePath, size_t chunk,
                              const std::function<bool(std::string_view)>& sink) const
{
    if (chunk == 0)
        return false;
    uint64_t size = 0;
    const int fd = OpenRegularFile(NativePath(gamePath), &size);
    if (fd < 0)
        return false;
    // A small file needs no buffer of the full chunk.
    if (size < chunk)
        chunk = static_cast<size_t>(size) + 1;
    std::string buffer(chunk, '\0');
    bool ok = true;
    for (;;) {
        // Fill the whole chunk unless the file ends, as the callers expect.
        size_t got = 0;
        while (got < chunk) {
            const ssize_t n = ::read(fd, buffer.data() + got, chunk - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                ok = false;
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        if (got > 0 && !sink(std::string_view(buffer.data(), got)))
            break;
        if (got < chunk)
            break;
    }
    ::close(fd);
    return ok;
}

bool FileSystem::WriteAtomic(std::string_view gamePath, std::string_view bytes, std::string* error) const
{
    return WriteFileAtomically(NativePath(gamePath), bytes, error);
}

bool WriteFileAtomically(const std::string& target, std::string_view bytes, std::string* error)
{
    // mkstemp creates the file exclusively (O_EXCL) under a random name: a
    // link planted beside the target is never written through.
    std::string tmp = target + ".tmp-XXXXXX";
    const int fd = WriteRefused(target) ? -1 : ::mkstemp(tmp.data());
    if (fd < 0) {
        if (error)
            *error = ErrnoText();
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (!ok && error)
        *error = ErrnoText();
    ::fchmod(fd, 0644);
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error)
            *error = ErrnoText();
    }
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
        ok = false;
        if (error)
            *error = ErrnoText();
    }
    if (!ok)
        ::unlink(tmp.c_str());
    return ok;
}

std::optional<std::string> UserDocumentsFolder()
{
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return std::nullopt;
    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        config = xdg;
    else
        config = std::string(home) + "/.config";
    // The same answer `xdg-user-dir DOCUMENTS` gives, read without running it.
    std::string text;
    ReadRegularFile(config + "/user-dirs.dirs", text, 64 * 1024);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const std::string prefix = "XDG_DOCUMENTS_DIR=";
        if (line.rfind(prefix, 0) != 0)
            continue;
        std::string value = line.substr(prefix.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0)
            value = std::string(home) + value.substr(5);
        if (!value.empty() && value[0] == '/' && value != std::string(home) && value != std::string(home) + "/")
            return value;
    }
    return std::string(home) + "/Documents";
}

std::string ExecutableFolder()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return ".";
    return exe.parent_path().string();
}
