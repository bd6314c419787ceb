#pragma once
// Shared by the fuzz targets: a scratch folder for targets that go through
// files (in memory where the system has a RAM disk, so flushes cost nothing),
// and a check that stops the run with a message the fuzzer reports.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz {

inline const std::string& ScratchFolder()
{
    static const std::string folder = [] {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/tesmar-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        // A run that ends normally leaves nothing in the RAM disk; one that
        // crashes keeps its files for a look. (The handler runs after this
        // string is destroyed, so it keeps a copy that is never freed.)
        static const std::string* const doomed = new std::string(pattern);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*doomed, ec);
        });
        return pattern;
    }();
    return folder;
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
        std::abort();
    std::fclose(f);
}

#define FUZZ_CHECK(cond, what)                                                       \
    do {                                                                             \
        if (!(cond)) {                                                               \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", what, __FILE__, __LINE__); \
            std::abort();                                                            \
        }                                                                            \
    } while (0)

}  // namespace fuzz

namespace fuzz {

inline std::string ReadBack(const std::string& path)
{
    std::string bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        bytes.append(buf, n);
    std::fclose(f);
    return bytes;
}

}  // namespace fuzz
