#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Decoded pixels of one picture file, RGBA8888 row by row. The window lets
// the pixels go once its texture holds them; `source` is where to find them
// again should it need them once more.
struct Picture {
    int width = 0;
    int height = 0;
    std::string source;
    // width * height pixels, held by whatever decoded them; null once let go.
    mutable std::shared_ptr<const uint32_t> pixels;

    void SetPixels(std::vector<uint32_t> v)
    {
        auto held = std::make_shared<const std::vector<uint32_t>>(std::move(v));
        pixels = std::shared_ptr<const uint32_t>(held, held->data());
    }
    void ReleasePixels() const { pixels.reset(); }
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // Null when the file is missing or cannot be decoded.
    virtual std::shared_ptr<const Picture> Decode(const std::string& nativePath) = 0;
    // Files about to be asked for, in the order they will be: a decoder may
    // start on them ahead, on other cores. What Decode returns stays the same.
    virtual void Prefetch(const std::vector<std::string>& nativePaths) { (void)nativePaths; }
};
