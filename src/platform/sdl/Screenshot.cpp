#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <ctime>
#include <filesystem>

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
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        error = SDL_GetError();
    } else {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        std::error_code ec;
        fs::create_directories(folder, ec);
        for (int n = 1; n < 1000; ++n) {
            const std::string name = std::string("tesmar-") + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png";
            const fs::path candidate = fs::path(folder) / name;
            if (!fs::exists(candidate, ec)) {
                path = candidate.string();
                break;
            }
        }
        if (path.empty())
            error = "no free file name in " + folder;
        else if (IMG_SavePNG(shot, path.c_str()) != 0) {
            error = std::string("cannot write ") + path + ": " + IMG_GetError();
            path.clear();
        }
    }
    SDL_FreeSurface(shot);
    return path;
}
