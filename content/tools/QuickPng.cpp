/*
 * Unpacks a PNG in memory to its stored rows and packs those rows again with settings that are
 * cheap to decode. Whatever the reading step turns down is written out byte for byte instead.
 * libpng reports errors by jumping back to the setjmp of the function at work, which frees its
 * structures and returns false.
 */
#include "QuickPng.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Stands in for a file position over bytes it does not own; the vector must outlive the read.
struct Reader {
    const std::vector<unsigned char>* data;
    size_t at = 0;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t n)
{
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    // png_error does not return, so the copy below is never reached with too few bytes left.
    if (r->at + n > r->data->size())
        png_error(png, "truncated");
    std::memcpy(out, r->data->data() + r->at, n);
    r->at += n;
}

struct Raw {
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
    std::vector<unsigned char> pixels;
    size_t rowBytes = 0;
};

// The rows exactly as stored, no transform applied.
bool ReadRaw(const std::vector<unsigned char>& encoded, Raw& raw)
{
    // With no handlers given, libpng uses its own, which print the message to standard error
    // before jumping. A picture turned down below therefore leaves a line there.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    Reader reader{&encoded};
    std::vector<png_bytep> rows;
    // setjmp gives 0 on the first pass; any later libpng error lands here again with another
    // value.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, ReadBytes);
    png_read_info(png, info);
    int interlace = 0;
    png_get_IHDR(png, info, &raw.width, &raw.height, &raw.bitDepth, &raw.colourType, &interlace, nullptr, nullptr);
    // Raw has no place for a palette, and without it the stored indices would mean nothing.
    if (interlace != PNG_INTERLACE_NONE || (raw.colourType & PNG_COLOR_MASK_PALETTE))
        png_error(png, "kept as written");
    raw.rowBytes = png_get_rowbytes(png, info);
    // The pixels get their full size before the row pointers are taken, because a later resize
    // could move them.
    raw.pixels.resize(raw.rowBytes * raw.height);
    rows.resize(raw.height);
    for (png_uint_32 y = 0; y < raw.height; ++y)
        rows[y] = raw.pixels.data() + y * raw.rowBytes;
    png_read_image(png, rows.data());
    // Reads on to the end of the file, so one cut off after its last row is also turned down.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool WriteRaw(const Raw& raw, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    // Depth and colour type are those read, so the rows go back without conversion, 16-bit samples
    // included.
    png_set_IHDR(png, info, raw.width, raw.height, raw.bitDepth, raw.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < raw.height; ++y)
        png_write_row(png, const_cast<png_bytep>(raw.pixels.data() + y * raw.rowBytes));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what is still buffered, so a full disk may show only here.
    return std::fclose(file) == 0;
}

}  // namespace

bool WriteQuickPng(const std::vector<unsigned char>& encoded, const std::string& path)
{
    Raw raw;
    // Once the rows are read, a failed write is the final answer; the plain copy below is not
    // tried.
    if (ReadRaw(encoded, raw))
        return WriteRaw(raw, path);
    // A layout not rewritten here (palette, interlaced) is kept as it came.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(encoded.data(), 1, encoded.size(), file) == encoded.size();
    // The close stands first in the condition, so it also happens after a short write.
    return std::fclose(file) == 0 && written;
}
