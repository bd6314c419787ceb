#include "platform/Files.h"

#include "platform/FolderNames.h"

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

void FileSystem::ListFiles(const std::string& gameFolder, std::vector<std::string>& out) const
{
    std::error_code ec;
    std::vector<std::pair<std::string, bool>> entries;
    for (const auto& entry : fs::directory_iterator(NativePath(gameFolder), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.')
            continue;
        std::error_code dirEc;
        entries.emplace_back(name, entry.is_directory(dirEc));
    }
    // Name order, so listings (and which of two equal names wins) are the same on every machine.
    std::sort(entries.begin(), entries.end());
    for (const auto& [name, isDir] : entries) {
        const std::string child = gameFolder + "\\" + name;
        // A folder linked into itself would be listed forever; the path
        // grows with every level, so a bound on its length ends such loops.
        if (isDir) {
            if (child.size() < kMaxListedPath)
                ListFiles(child, out);
        } else
            out.push_back(child);
    }
}

bool FileSystem::ReadWhole(std::string_view gamePath, std::string& bytes) const
{
    const std::string native = NativePath(gamePath);
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {  // a folder opens on Linux, but holds no bytes to read
        ::close(fd);
        return false;
    }
    // Read straight into the string: one copy of the file in memory, however large.
    std::string out;
    if (S_ISREG(st.st_mode) && st.st_size > 0)
        out.reserve(static_cast<size_t>(st.st_size));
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
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (ok)
        bytes = std::move(out);
    return ok;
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
    std::ifstream in(NativePath(gamePath), std::ios::binary);
    if (!in || chunk == 0)
        return false;
    // A small file needs no buffer of the full chunk.
    const int64_t size = FileSize(gamePath);
    if (size >= 0 && static_cast<uint64_t>(size) < chunk)
        chunk = static_cast<size_t>(size) + 1;
    std::string buffer(chunk, '\0');
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(chunk));
        const auto got = static_cast<size_t>(in.gcount());
        if (got > 0 && !sink(std::string_view(buffer.data(), got)))
            return true;
    }
    return !in.bad();
}

bool FileSystem::WriteAtomic(std::string_view gamePath, std::string_view bytes, std::string* error) const
{
    const std::string target = NativePath(gamePath);
    std::string tmp = target + ".tmp-XXXXXX";
    const int fd = ::mkstemp(tmp.data());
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
    std::ifstream in(config + "/user-dirs.dirs");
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
