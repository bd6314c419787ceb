/*
 * Fills a staged copy and renames it over the target only once it is complete.
 */
#include "platform/StagedFile.h"

#include <cstdio>

namespace staged_file {

bool Replace(const std::string& file, const std::string& text)
{
    const std::string temporary = StagedName(file);
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose comes first so the stream is closed even after a short write; it also reports
    // buffered bytes that failed to go out.
    if (std::fclose(f) != 0 || !written || std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace staged_file
