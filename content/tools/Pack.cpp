#include "Pack.h"

#include "platform/sdl/Backdrop.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

std::string Pack::Prepare(const std::string& rel)
{
    const fs::path path = fs::path(m_root) / rel;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    ++m_files;
    return path.string();
}

void Pack::Png(const Canvas& c, const std::string& rel)
{
    const std::string path = Prepare(rel);
    if (!c.SavePng(path)) {
        std::cerr << "tesmar_content: cannot write " << path << '\n';
        m_ok = false;
    }
}

void Pack::Jpg(const Canvas& c, const std::string& rel, int quality)
{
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
    top = backdrop::kY2 * height / (backdrop::kY2 - backdrop::kY1);
}
