#include "platform/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

SdlImageDecoder::SdlImageDecoder()
{
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlImageDecoder::~SdlImageDecoder()
{
    IMG_Quit();
}

std::shared_ptr<const Picture> SdlImageDecoder::Decode(const std::string& nativePath)
{
    if (auto it = m_cache.find(nativePath); it != m_cache.end())
        return it->second;
    std::shared_ptr<const Picture> result;
    if (SDL_Surface* loaded = IMG_Load(nativePath.c_str())) {
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
            auto picture = std::make_shared<Picture>();
            picture->width = rgba->w;
            picture->height = rgba->h;
            picture->pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
            for (int y = 0; y < rgba->h; ++y)
                SDL_memcpy(picture->pixels.data() + static_cast<size_t>(y) * rgba->w,
                           static_cast<const char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                           static_cast<size_t>(rgba->w) * 4);
            result = std::move(picture);
            SDL_FreeSurface(rgba);
        }
        SDL_FreeSurface(loaded);
    }
    m_cache[nativePath] = result;
    return result;
}
