#include "platform/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

std::shared_ptr<Picture> DecodePictureFile(const std::string& nativePath)
{
    SDL_Surface* loaded = IMG_Load(nativePath.c_str());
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

SdlImageDecoder::SdlImageDecoder()
{
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlImageDecoder::~SdlImageDecoder()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_changed.notify_all();
    for (std::thread& t : m_workers)
        t.join();
    IMG_Quit();
}

void SdlImageDecoder::Prefetch(const std::vector<std::string>& nativePaths)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& path : nativePaths)
            if (m_cache.emplace(path, Entry{}).second)
                m_queue.push_back(path);
        // One helper fewer than the cores: the game's own thread decodes too.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        while (m_workers.size() + 1 < cores && m_workers.size() < m_queue.size())
            m_workers.emplace_back([this] { Work(); });
    }
    m_changed.notify_all();
}

void SdlImageDecoder::Work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            return;
        const std::string path = std::move(m_queue.front());
        m_queue.pop_front();
        auto it = m_cache.find(path);
        if (it == m_cache.end() || it->second.state != Entry::State::Queued)
            continue;
        it->second.state = Entry::State::Decoding;
        lock.unlock();
        std::shared_ptr<const Picture> picture = DecodePictureFile(path);
        lock.lock();
        it->second.picture = std::move(picture);  // map nodes stay where they are
        it->second.state = Entry::State::Done;
        m_changed.notify_all();
    }
}

std::shared_ptr<const Picture> SdlImageDecoder::Decode(const std::string& nativePath)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto [it, added] = m_cache.emplace(nativePath, Entry{});
    Entry& entry = it->second;
    if (added || entry.state == Entry::State::Queued) {
        // Nobody is on it: decode it here (a helper finding it taken skips it).
        entry.state = Entry::State::Decoding;
        lock.unlock();
        std::shared_ptr<const Picture> picture = DecodePictureFile(nativePath);
        lock.lock();
        entry.picture = std::move(picture);
        entry.state = Entry::State::Done;
        m_changed.notify_all();
        return entry.picture;
    }
    m_changed.wait(lock, [&entry] { return entry.state == Entry::State::Done; });
    return entry.picture;
}
