#pragma once
// Windows cursor files (.cur): one 32-bit image with its alpha, an AND mask
// and the hot spot, written byte by byte in little-endian order.

#include <cstdint>
#include <string>
#include <vector>

namespace curformat {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

inline void Put16(std::string& out, uint32_t v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

inline void Put32(std::string& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// `pixels` holds size × size pixels, row by row from the top.
inline std::string Write(int size, const std::vector<Pixel>& pixels, int hotX, int hotY)
{
    const uint32_t maskRow = ((size + 31) / 32) * 4;
    const uint32_t imageBytes = 40 + uint32_t(size) * size * 4 + maskRow * size;
    std::string out;
    // ICONDIR: reserved, type 2 = cursor, one image.
    Put16(out, 0);
    Put16(out, 2);
    Put16(out, 1);
    // ICONDIRENTRY: size (0 stands for 256), colours, reserved, hot spot, bytes, offset.
    out += char(size >= 256 ? 0 : size);
    out += char(size >= 256 ? 0 : size);
    out += char(0);
    out += char(0);
    Put16(out, uint32_t(hotX));
    Put16(out, uint32_t(hotY));
    Put32(out, imageBytes);
    Put32(out, 22);
    // BITMAPINFOHEADER: the height counts the colour rows and the mask rows.
    Put32(out, 40);
    Put32(out, uint32_t(size));
    Put32(out, uint32_t(size * 2));
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    Put32(out, uint32_t(size) * size * 4 + maskRow * size);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    // Colour rows bottom-up, BGRA.
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const Pixel& p = pixels[size_t(y) * size + x];
            out += char(p.b);
            out += char(p.g);
            out += char(p.r);
            out += char(p.a);
        }
    // AND mask bottom-up: 1 = see-through. Every pixel not fully opaque is
    // marked, so a reader that makes unmarked pixels opaque (SDL_image does)
    // keeps the alpha of the soft edges as it is.
    for (int y = size - 1; y >= 0; --y) {
        std::string row(maskRow, '\0');
        for (int x = 0; x < size; ++x)
            if (pixels[size_t(y) * size + x].a < 255)
                row[x / 8] = char(uint8_t(row[x / 8]) | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

}  // namespace curformat
