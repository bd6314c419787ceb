/*
 * Takes a picture of what the renderer currently holds and stores it as a PNG. SaveScreenshot
 * reads the pixels into an RGBA surface, EncodePng turns that into bytes in memory, and
 * WriteFileAtomically puts them under the first free dated name. Once the surface exists, failures
 * fall through to the end instead of returning, so it is freed on every path.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/RegularFiles.h"

namespace {

// The PNG in memory first: the image library writes through stdio and says
// nothing of a write the disk refused, so the file is written (staged,
// flushed, renamed) by our own code, which does.
bool EncodePng(SDL_Surface* shot, std::vector<unsigned char>& png, std::string& error)
{
    // Stored blocks at worst: every row and its filter byte, plus headers.
    png.resize(size_t(shot->pitch + 1) * size_t(shot->h) + size_t(shot->h / 64 + 1) * 64 + (1 << 16));
    // The stream cannot grow beyond the vector, so the size above must cover the worst case. For
    // 1920x1080 it is 7681 * 1080 + 1088 + 65536 = 8,362,104 bytes.
    SDL_RWops* out = SDL_RWFromMem(png.data(), int(png.size()));
    if (!out) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG_RW(shot, out, 0) == 0;
    // The write position is the PNG's length. The 0 passed to the save call keeps the stream open,
    // so it can still be asked here.
    const Sint64 size = SDL_RWtell(out);
    SDL_RWclose(out);
    if (!ok || size <= 0) {
        error = std::string("cannot encode the picture: ") + IMG_GetError();
        return false;
    }
    png.resize(size_t(size));
    return true;
}

}  // namespace

std::string SaveScreenshot(SDL_Renderer* renderer, const std::string& folder, std::string& error)
{
    namespace fs = std::filesystem;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = SDL_GetError();
        return "";
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        error = SDL_GetError();
        return "";
    }
    std::string path;
    std::vector<unsigned char> png;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        error = SDL_GetError();
    } else if (EncodePng(shot, png, error)) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        std::error_code ec;
        fs::create_directories(folder, ec);
        // The first try has no suffix, then -2 up to -999 follow. With all of them taken the path
        // stays empty.
        for (int n = 1; n < 1000; ++n) {
            const std::string name = std::string("tesmar-") + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png";
            const fs::path candidate = fs::path(folder) / name;
            // symlink_status does not follow links, so a link whose target is gone still counts as
            // a taken name.
            if (!fs::exists(fs::symlink_status(candidate, ec))) {
                path = candidate.string();
                break;
            }
        }
        std::string why;
        if (path.empty()) {
            error = "no free file name in " + folder;
        } else if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                                        &why)) {
            error = std::string("cannot write ") + path + ": " + why;
            path.clear();
        }
    }
    SDL_FreeSurface(shot);
    return path;
}
