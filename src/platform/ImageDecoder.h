#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Decoded pixels of one picture file, RGBA8888 row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // Null when the file is missing or cannot be decoded.
    virtual std::shared_ptr<const Picture> Decode(const std::string& nativePath) = 0;
};
