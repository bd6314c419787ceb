#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/AheadLoader.h"
#include "platform/ImageDecoder.h"

// Learns with SDL2_image whether each picture file loads, and its size; a
// file read twice is decoded once. No pixels are kept: the window reads them
// from the file when it first shows the picture. Files announced ahead are
// decoded on the machine's other cores while the game goes on; what Decode
// returns never depends on it.
class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();
    ~SdlImageDecoder() override;
    std::shared_ptr<const Picture> Decode(const std::string& nativePath) override;
    void Prefetch(const std::vector<std::string>& nativePaths) override;

private:
    std::unique_ptr<AheadLoader<std::shared_ptr<const Picture>>> m_loader;
};

// One picture file decoded to RGBA8888, straight into the buffer it keeps;
// null when the file is missing or cannot be decoded. Safe on any thread.
std::shared_ptr<Picture> DecodePictureFile(const std::string& nativePath);
// The same from a surface SDL2_image decoded (null: none), which it frees.
struct SDL_Surface;
// IMG_Load after the picture's header has passed the limits of
// platform/MediaHeaders.h (null when either refuses it). However many threads
// decode at once, the pictures being decoded hold at most a bounded amount of
// memory between them: a decode waits for room.
SDL_Surface* LoadCheckedSurface(const std::string& nativePath);
std::shared_ptr<Picture> PictureFromSurface(SDL_Surface* loaded, const std::string& nativePath);
