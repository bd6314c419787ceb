#include "platform/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <condition_variable>
#include <mutex>

#include "platform/MediaHeaders.h"

namespace {

// Room for the pictures being decoded at once: one of the largest allowed
// fits alone, small ones many at a time.
constexpr int64_t kBytesPerPixelDecoding = 16;  // the decoder's surface, our copy, a JPEG's coefficients
constexpr int64_t kDecodingRoom = media::kMaxPicturePixels * kBytesPerPixelDecoding;

class DecodingRoom {
public:
    void Take(int64_t bytes)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_freed.wait(lock, [&] { return m_used == 0 || m_used + bytes <= kDecodingRoom; });
        m_used += bytes;
    }
    void Give(int64_t bytes)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_used -= bytes;
        }
        m_freed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_freed;
    int64_t m_used = 0;
};

DecodingRoom& Room()
{
    static DecodingRoom room;
    return room;
}

struct RoomTaken {
    explicit RoomTaken(int64_t b) : bytes(b) { Room().Take(bytes); }
    ~RoomTaken() { Room().Give(bytes); }
    RoomTaken(const RoomTaken&) = delete;
    RoomTaken& operator=(const RoomTaken&) = delete;
    int64_t bytes;
};

int64_t DecodingBytes(const media::PictureHeader& header)
{
    return int64_t(header.width) * header.height * kBytesPerPixelDecoding;
}

}  // namespace

SDL_Surface* LoadCheckedSurface(const std::string& nativePath)
{
    media::PictureHeader header;
    if (const std::string problem = media::PictureFileProblem(nativePath, &header); !problem.empty()) {
        SDL_SetError("%s: %s", nativePath.c_str(), problem.c_str());
        return nullptr;
    }
    RoomTaken room(DecodingBytes(header));
    return IMG_Load(nativePath.c_str());
}

std::shared_ptr<Picture> DecodePictureFile(const std::string& nativePath)
{
    media::PictureHeader header;
    if (!media::PictureFileProblem(nativePath, &header).empty())
        return nullptr;
    // Held until the pixels are in their final buffer.
    RoomTaken room(DecodingBytes(header));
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

// Decoded in full, exactly as for showing, so a file fails here as it would
// there; only the outcome and the size are kept. Safe on any thread.
std::shared_ptr<const Picture> SdlImageDecoder::LoadOutcome(const std::string& nativePath)
{
    // Looked at before it is decoded: a file changed meanwhile is decoded again next time.
    const std::optional<PictureOutcomes::Identity> identity =
        m_outcomes ? PictureOutcomes::Identify(nativePath) : std::nullopt;
    if (identity)
        if (const std::optional<PictureOutcomes::Size> size = m_outcomes->Known(nativePath, *identity)) {
            auto picture = std::make_shared<Picture>();
            picture->width = size->width;
            picture->height = size->height;
            picture->source = nativePath;
            return picture;
        }
    std::shared_ptr<Picture> picture = DecodePictureFile(nativePath);
    if (picture)
        picture->ReleasePixels();
    if (picture && identity)
        m_outcomes->Decoded(nativePath, *identity, {picture->width, picture->height});
    return picture;
}

SdlImageDecoder::SdlImageDecoder()
{
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    m_loader = std::make_unique<AheadLoader<std::shared_ptr<const Picture>>>(
        [this](const std::string& nativePath) { return LoadOutcome(nativePath); });
}

void SdlImageDecoder::KeepOutcomesIn(const std::string& nativeFile)
{
    // What decides whether a file decodes: SDL2_image's version and the limits checked first.
    const SDL_version* image = IMG_Linked_Version();
    const std::string decoder = "SDL_image " + std::to_string(image->major) + "." + std::to_string(image->minor) +
                                "." + std::to_string(image->patch) + " side " +
                                std::to_string(media::kMaxPictureSide) + " pixels " +
                                std::to_string(media::kMaxPicturePixels);
    m_outcomes = std::make_unique<PictureOutcomes>(nativeFile, decoder);
}

SdlImageDecoder::~SdlImageDecoder()
{
    m_loader.reset();  // its helpers stop before SDL2_image does
    IMG_Quit();
}

void SdlImageDecoder::Prefetch(const std::vector<std::string>& nativePaths)
{
    if (m_outcomes)
        m_awaited.insert(nativePaths.begin(), nativePaths.end());
    m_loader->Start(nativePaths);
}

std::shared_ptr<const Picture> SdlImageDecoder::Decode(const std::string& nativePath)
{
    std::shared_ptr<const Picture> picture = m_loader->Take(nativePath, true);
    // The pack's pictures are all asked for at the loading step: what they gave is kept then.
    if (m_outcomes && m_awaited.erase(nativePath) && m_awaited.empty())
        m_outcomes->Save();
    return picture;
}
