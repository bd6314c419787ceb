/*
 * Writes the pack's files below its root and converts scene positions to background pixels. A
 * picture first passes the language test, then may be swapped for an artist's file, and only then
 * gets its folder and is saved; raw bytes and copied files skip the first two steps. A failure
 * prints a message and clears a shared flag, but the run goes on, so the caller has to ask Ok() at
 * the end.
 */
#include "Pack.h"

#include "platform/sdl/Backdrop.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

// A folder that cannot be created is not reported here; the save that follows fails and reports
// it. The count goes up before the write, so Files() includes files whose write failed.
std::string Pack::Prepare(const std::string& rel)
{
    const fs::path path = fs::path(m_root) / rel;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    ++m_files;
    return path.string();
}

// The result refers either to c or to replacement, so the caller must keep both alive until the
// picture is saved.
const Canvas& Pack::Choose(const Canvas& c, const std::string& rel, Canvas& replacement)
{
    if (m_art.empty())
        return c;
    // Only the stem counts, not the folder: gameresource/proc/bk1.jpg looks for bk1.svg, or
    // bk1.zh.svg in the Chinese pack. Pictures in different folders with the same stem share one
    // replacement.
    const std::string stem = fs::path(rel).stem().string() + (m_language.empty() ? "" : "." + m_language);
    // An SVG wins over a PNG of the same stem, and one that cannot be read ends the search without
    // trying the PNG.
    for (const char* ext : {".svg", ".png"}) {
        const fs::path file = fs::path(m_art) / (stem + ext);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec))
            continue;
        replacement = Canvas(c.W(), c.H(), {0, 0, 0, 0}, c.Scale());
        if (replacement.DrawFile(file.string())) {
            ++m_overrides;
            return replacement;
        }
        std::cerr << "tesmar_content: " << file.string() << ": cannot be read as " << (ext + 1)
                  << "; the generated picture is kept\n";
        m_ok = false;
        return c;
    }
    return c;
}

void Pack::Png(const Canvas& generated, const std::string& rel)
{
    // A picture left out here is neither counted nor treated as a failure.
    if (!Wanted(generated))
        return;
    Canvas replacement(1, 1, {0, 0, 0, 0}, 1);
    const Canvas& c = Choose(generated, rel, replacement);
    const std::string path = Prepare(rel);
    if (!c.SavePng(path)) {
        std::cerr << "tesmar_content: cannot write " << path << '\n';
        m_ok = false;
    }
}

void Pack::Jpg(const Canvas& generated, const std::string& rel, int quality)
{
    if (!Wanted(generated))
        return;
    Canvas replacement(1, 1, {0, 0, 0, 0}, 1);
    const Canvas& c = Choose(generated, rel, replacement);
    const std::string path = Prepare(rel);
    if (!c.SaveJpg(path, quality)) {
        std::cerr << "tesmar_content: cannot write " << path << '\n';
        m_ok = false;
    }
}

void Pack::Bytes(const std::string& rel, const std::string& bytes)
{
    const std::string path = Prepare(rel);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
        std::cerr << "tesmar_content: cannot write " << path << '\n';
        m_ok = false;
    }
}

void Pack::Copy(const std::string& from, const std::string& rel)
{
    std::ifstream in(from, std::ios::binary);
    // Leaving before Bytes() means an unreadable source neither creates nor empties the target
    // file.
    if (!in) {
        std::cerr << "tesmar_content: cannot read " << from << '\n';
        m_ok = false;
        return;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Bytes(rel, bytes);
}

FieldMap::FieldMap(int width, int height)
{
    // The window shows the backdrop's rectangle of the scene, and stretches
    // every background picture over it: one scene unit is width / (x2 - x1)
    // pixels (the pictures are 16:9 like the backdrop).
    scale = width / (backdrop::kX2 - backdrop::kX1);
    left = -backdrop::kX1 * scale;
    // Scene y grows upwards and pixel y downwards, so top is the pixel row of scene y 0 and Y()
    // subtracts from it.
    top = backdrop::kY2 * height / (backdrop::kY2 - backdrop::kY1);
}
