#include "platform/RefusedWrites.h"

#include <cerrno>
#include <filesystem>
#include <mutex>

namespace {

std::mutex g_lock;
std::filesystem::path g_refused;

std::filesystem::path Normal(const std::string& path)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : p).lexically_normal();
}

}  // namespace

void RefuseWritesBelow(const std::string& nativeFolder)
{
    const std::lock_guard<std::mutex> hold(g_lock);
    g_refused = nativeFolder.empty() ? std::filesystem::path() : Normal(nativeFolder);
}

bool WriteRefused(const std::string& nativePath)
{
    const std::lock_guard<std::mutex> hold(g_lock);
    if (g_refused.empty())
        return false;
    const std::filesystem::path p = Normal(nativePath);
    // Below the folder: the folder's parts begin the path's, a trailing
    // empty part (a path written with a final slash) aside.
    auto a = g_refused.begin(), b = p.begin();
    for (; a != g_refused.end(); ++a, ++b) {
        if (a->empty())
            continue;
        if (b == p.end() || *a != *b)
            return false;
    }
    errno = EACCES;
    return true;
}
