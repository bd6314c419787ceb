/*
 * Builds throwaway game folders on disk and runs headless sessions over them. A TempDir owns the
 * folder, the writers fill it, and Options turns its paths into session options. Run opens its
 * session as it is constructed, so whatever the game reads at start must be written before that.
 * Afterwards TraceLines and Calls pick entries out of the text the session has traced so far.
 */
#include "support/Fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace fixture {

TempDir::TempDir()
{
    // mkdtemp replaces the six X's inside this very string, so templ holds the real folder name
    // only after the call.
    std::string templ = (fs::temp_directory_path() / "tesmar-test-XXXXXX").string();
    if (!mkdtemp(templ.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = templ;
}

TempDir::~TempDir()
{
    // With an error_code neither call reports a failure by throwing, which would end the program
    // from a destructor. Owner rights come back first, so a folder the test made read-only can
    // still be emptied.
    std::error_code ec;
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, just like an empty file; use Exists
    // to tell them apart.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Exists(const std::string& path)
{
    return fs::exists(path);
}

void WritePicture(const std::string& path, int width, int height, uint32_t rgba)
{
    fs::create_directories(fs::path(path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        throw std::runtime_error("cannot make a picture");
    // The colour is read as RRGGBBAA: 0xff0000ff gives red 255, green 0, blue 0, alpha 255.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgba >> 24) & 0xff, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff));
    const bool jpg = path.size() > 4 && (path.substr(path.size() - 4) == ".jpg" || path.substr(path.size() - 4) == ".JPG");
    const int rc = jpg ? IMG_SaveJPG(s, path.c_str(), 90) : IMG_SavePNG(s, path.c_str());
    // Freed before the result is checked, so the throw below leaks nothing.
    SDL_FreeSurface(s);
    if (rc != 0)
        throw std::runtime_error("cannot save " + path);
}

void WriteWave(const std::string& path, int ms)
{
    // Mono with one byte per sample, so samples is also the data size: 100 ms gives 800, and the
    // RIFF size 36 + 800 = 836. Silence in unsigned 8-bit sound is 0x80, not 0.
    const uint32_t rate = 8000, samples = rate * static_cast<uint32_t>(ms) / 1000;
    std::string b;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xff); };
    auto u16 = [&](uint16_t v) { b += char(v & 0xff); b += char(v >> 8); };
    b += "RIFF"; u32(36 + samples); b += "WAVE";
    b += "fmt "; u32(16); u16(1); u16(1); u32(rate); u32(rate); u16(1); u16(8);
    b += "data"; u32(samples); b.append(samples, char(0x80));
    WriteFile(path, b);
}

Run::Run(const GameFolder& folder, bool trace)
{
    fs::create_directories(folder.resources());
    fs::create_directories(folder.documents());
    session = std::make_unique<HeadlessSession>(Options(folder, trace ? &traceText : nullptr));
}

HeadlessOptions Options(const GameFolder& folder, std::ostream* trace)
{
    HeadlessOptions options;
    options.resourcesDir = folder.resources();
    options.documentsDir = folder.documents();
    options.executableDir = folder.resources();
    options.trace = trace;
    options.quietMessageBoxes = true;
    return options;
}

std::vector<std::string> Run::TraceLines(const std::vector<std::string>& ops) const
{
    std::vector<std::string> lines;
    std::istringstream in(traceText.str());
    for (std::string line; std::getline(in, line);) {
        if (ops.empty()) {
            lines.push_back(line);
            continue;
        }
        for (const auto& op : ops)
            if (line.find("\"op\": \"" + op + "\"") != std::string::npos) {
                // The quotes around the name make it match whole, and the break adds a line once
                // even if ops repeats a name.
                lines.push_back(line);
                break;
            }
    }
    return lines;
}

std::vector<Run::Call> Run::Calls(const std::string& op) const
{
    std::vector<Call> out;
    for (const std::string& line : TraceLines({op})) {
        // 9 is the length of the searched text, so a lands on the first argument. The time is
        // parsed from index 5, so each line must open with a key as short as "t".
        const size_t a = line.find("\"args\": [") + 9;
        out.push_back({std::stoll(line.substr(5)), line.substr(a, line.find("], \"ret\"") - a)});
    }
    return out;
}

}  // namespace fixture
