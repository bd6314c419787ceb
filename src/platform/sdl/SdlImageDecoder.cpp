#include "platform/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>


std::shared_ptr<Picture> DecodePictureFile(const std::string& nativePath)
{
    return PictureFromSurface(IMG_Load(nativePath.c_str()), nativePath);
}

std::shared_ptr<Picture> PictureFromSurface(SDL_Surface* loaded, const std::string& nativePath)
{
    if (!loaded)
        return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->width = loaded->w;
    picture->height = loaded->h;
    picture->source = nativePath;
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32 && loaded->pitch == loaded->w * 4) {
        // Already in the final layout: keep the decoder's own buffer.
        std::shared_ptr<SDL_Surface> held(loaded, SDL_FreeSurface);
        picture->pixels = std::shared_ptr<const uint32_t>(held, static_cast<const uint32_t*>(loaded->pixels));
        return picture;
    }
    // Converted once, into a buffer that is written whole (never zero-filled first).
    const size_t count = static_cast<size_t>(loaded->w) * static_cast<size_t>(loaded->h);
    std::shared_ptr<uint32_t[]> pixels(new uint32_t[count > 0 ? count : 1]);
    const bool ok = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels,
                                      loaded->pitch, SDL_PIXELFORMAT_RGBA32, pixels.get(), loaded->w * 4) == 0;
    if (!ok) {
        // Palette pictures go through a blit, which knows the palette.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba)
            return nullptr;
        std::shared_ptr<SDL_Surface> held(rgba, SDL_FreeSurface);
        if (rgba->pitch != rgba->w * 4)
            return nullptr;
        picture->pixels = std::shared_ptr<const uint32_t>(held, static_cast<const uint32_t*>(rgba->pixels));
        return picture;
    }
    SDL_FreeSurface(loaded);
    picture->pixels = std::shared_ptr<const uint32_t>(pixels, pixels.get());
    return picture;
}

namespace {

// Decoded in full, exactly as for showing, so a file fails here as it would
// there; only the outcome and the size are kept.
std::shared_ptr<const Picture> LoadOutcome(const std::string& nativePath)
{
    std::shared_ptr<Picture> picture = DecodePictureFile(nativePath);
    if (picture)
        picture->ReleasePixels();
    return picture;
}

}  // namespace

SdlImageDecoder::SdlImageDecoder()
{
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    m_loader = std::make_unique<AheadLoader<std::shared_ptr<const Picture>>>(LoadOutcome);
}

SdlImageDecoder::~SdlImageDecoder()
{
    m_loader.reset();  // its helpers stop before SDL2_image does
    IMG_Quit();
}

void SdlImageDecoder::Prefetch(const std::vector<std::string>& nativePaths)
{
    m_loader->Start(nativePaths);
}

std::shared_ptr<const Picture> SdlImageDecoder::Decode(const std::string& nativePath)
{
    return m_loader->Take(nativePath, true);
}
