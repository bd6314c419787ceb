/*
 * Builds a static texture from a surface by uploading it in strips of rows, so that a conversion
 * buffer never has to hold more than one strip. The helper settles the texture format first, and
 * surfaces that cannot take the strip path go whole to SDL_CreateTextureFromSurface. Where the
 * formats match, rows are uploaded straight from the surface; otherwise each strip is converted
 * and then uploaded. The caller keeps the surface and owns the returned texture; null means
 * failure.
 */
#include "platform/sdl/BandedTexture.h"

#include <algorithm>
#include <vector>

namespace {

// The renderer's format for the surface, picked as SDL_CreateTextureFromSurface
// picks it: the surface's own when the renderer takes it, else the first plain
// format with alpha exactly when the surface has it.
Uint32 TextureFormatFor(SDL_Renderer* renderer, const SDL_Surface* surface)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0)
        return SDL_PIXELFORMAT_UNKNOWN;
    const Uint32 own = surface->format->format;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == own)
            return own;
    const bool alpha = surface->format->Amask != 0 || SDL_HasColorKey(const_cast<SDL_Surface*>(surface));
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 f = info.texture_formats[i];
        if (!SDL_ISPIXELFORMAT_FOURCC(f) && bool(SDL_ISPIXELFORMAT_ALPHA(f)) == alpha)
            return f;
    }
    // No plain format has the wanted alpha, so the renderer's first is returned. It may be a
    // FOURCC one, which is why the caller tests for that before it reckons in bytes per pixel.
    return info.texture_formats[0];
}

}  // namespace

SDL_Texture* TextureInBands(SDL_Renderer* renderer, SDL_Surface* surface, int bandRows)
{
    if (!renderer || !surface || surface->w <= 0 || surface->h <= 0 || bandRows <= 0)
        return nullptr;
    // Palettes and colour keys need the full conversion; they are small pictures.
    if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface) ||
        SDL_ISPIXELFORMAT_FOURCC(surface->format->format))
        return SDL_CreateTextureFromSurface(renderer, surface);
    const Uint32 format = TextureFormatFor(renderer, surface);
    if (format == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_FOURCC(format))
        return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    if (!texture)
        return nullptr;
    // The pixels of an RLE surface can be read only while it is locked. If the lock fails, the
    // texture already made is given up.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    const int rows = std::min(bandRows, surface->h);
    const int pitch = surface->w * SDL_BYTESPERPIXEL(format);
    // Left empty when the formats match, which is also the loop's test for a direct upload. A
    // picture 2560 wide, converted to 4 bytes a pixel, takes 10240 * 64 = 655360 bytes.
    std::vector<Uint8> band(format == surface->format->format ? 0 : size_t(pitch) * size_t(rows));
    bool ok = true;
    for (int y = 0; ok && y < surface->h; y += rows) {
        // The last band may be short: 1440 rows in bands of 64 give 22 full ones and one of 32.
        const SDL_Rect area{0, y, surface->w, std::min(rows, surface->h - y)};
        const Uint8* from = static_cast<const Uint8*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
        if (band.empty()) {
            ok = SDL_UpdateTexture(texture, &area, from, surface->pitch) == 0;
        } else {
            ok = SDL_ConvertPixels(area.w, area.h, surface->format->format, from, surface->pitch, format,
                                   band.data(), pitch) == 0 &&
                 SDL_UpdateTexture(texture, &area, band.data(), pitch) == 0;
        }
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    if (!ok) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    // As SDL_CreateTextureFromSurface carries them over from the surface.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceColorMod(surface, &r, &g, &b);
    SDL_GetSurfaceAlphaMod(surface, &a);
    SDL_GetSurfaceBlendMode(surface, &blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
}
