#include "platform/FolderNames.h"

#include <dirent.h>
#include <mutex>
#include <sys/stat.h>
#include <time.h>
#include <unordered_map>

namespace {

std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

struct Listing {
    dev_t device = 0;
    ino_t inode = 0;
    timespec changed{};
    std::unordered_map<std::string, std::string> byLowerName;
};

bool SameFolder(const Listing& l, const struct stat& st)
{
    return l.device == st.st_dev && l.inode == st.st_ino && l.changed.tv_sec == st.st_mtim.tv_sec &&
           l.changed.tv_nsec == st.st_mtim.tv_nsec;
}

// A folder's time moves in steps of the kernel's clock tick, so two changes
// within one tick leave the same time. A listing is kept only when the folder
// was last changed well before it was read: then a later change shows.
bool OldEnoughToKeep(const struct stat& st)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return st.st_mtim.tv_sec + 2 <= now.tv_sec;
}

bool List(const std::string& folder, Listing& out)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        out.byLowerName.emplace(Lower(name), name);  // the first of equal names wins
    }
    ::closedir(dir);
    return true;
}

constexpr size_t kMaxKeptFolders = 4096;

std::mutex g_lock;
std::unordered_map<std::string, Listing> g_kept;

}  // namespace

std::string FindNameIgnoringCase(const std::string& folder, const std::string& name)
{
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    const std::string key = Lower(name);
    std::lock_guard<std::mutex> hold(g_lock);
    auto kept = g_kept.find(folder);
    if (kept != g_kept.end() && SameFolder(kept->second, st)) {
        const auto found = kept->second.byLowerName.find(key);
        return found == kept->second.byLowerName.end() ? std::string() : found->second;
    }
    Listing listing;
    listing.device = st.st_dev;
    listing.inode = st.st_ino;
    listing.changed = st.st_mtim;
    if (!List(folder, listing))
        return {};
    const auto found = listing.byLowerName.find(key);
    std::string result = found == listing.byLowerName.end() ? std::string() : found->second;
    if (kept != g_kept.end())
        g_kept.erase(kept);
    if (OldEnoughToKeep(st)) {
        if (g_kept.size() >= kMaxKeptFolders)
            g_kept.clear();
        g_kept.emplace(folder, std::move(listing));
    }
    return result;
}
