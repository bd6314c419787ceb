#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ImageDecoder.h"

// Decodes pictures with SDL2_image; a file read twice is decoded once. Files
// announced ahead are decoded on the machine's other cores while the game
// goes on; Decode then hands out what they made, or decodes the file itself
// when no one has started on it yet, so what it returns never depends on it.
class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();
    ~SdlImageDecoder() override;
    std::shared_ptr<const Picture> Decode(const std::string& nativePath) override;
    void Prefetch(const std::vector<std::string>& nativePaths) override;

private:
    struct Entry {
        enum class State { Queued, Decoding, Done } state = State::Queued;
        std::shared_ptr<const Picture> picture;
    };
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Entry> m_cache;
    std::deque<std::string> m_queue;
    std::vector<std::thread> m_workers;
    bool m_stopping = false;
};

// One picture file decoded to RGBA8888, straight into the buffer it keeps;
// null when the file is missing or cannot be decoded. Safe on any thread.
std::shared_ptr<Picture> DecodePictureFile(const std::string& nativePath);
