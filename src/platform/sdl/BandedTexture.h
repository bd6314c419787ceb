#pragma once
// A texture made from a surface a band of rows at a time. Making it in one go
// converts the whole picture into a second full-size buffer before the upload,
// so a large background (2560x1440) was held three times over for a moment:
// decoded, converted and in the texture. Band by band only a few rows are
// converted at once. The texture has the format SDL would choose for the
// surface and the same pixels.

#include <SDL.h>

SDL_Texture* TextureInBands(SDL_Renderer* renderer, SDL_Surface* surface, int bandRows = 64);
