#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/AheadLoader.h"
#include "platform/ImageDecoder.h"
#include "platform/PictureOutcomes.h"

// Learns with SDL2_image whether each picture file loads, and its size; a
// file read twice is decoded once. No pixels are kept: the window reads them
// from the file when it first shows the picture. Files announced ahead are
// decoded on the machine's other cores while the game goes on; what Decode
// returns never depends on it. With a file to keep outcomes in, a file that
// decoded at an earlier start and has not changed since is not decoded again
// (platform/PictureOutcomes.h); they are written once every file announced
// has been asked for.
class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();
    ~SdlImageDecoder() override;
    std::shared_ptr<const Picture> Decode(const std::string& nativePath) override;
    void Prefetch(const std::vector<std::string>& nativePaths) override;
    // A file where what decoding gave is kept for the next start; called
    // before the first file is asked for or announced.
    void KeepOutcomesIn(const std::string& nativeFile);

private:
    std::shared_ptr<const Picture> LoadOutcome(const std::string& nativePath);

    std::unique_ptr<PictureOutcomes> m_outcomes;  // set before any load starts
    std::set<std::string> m_awaited;              // announced and not yet asked for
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
