#pragma once
// Loads wave files into SDL2_mixer chunks on the machine's other cores ahead
// of the game asking for them. Take hands out what a helper made, or loads
// the file itself when no helper has started on it, so the result (and its
// failure) is what a plain load would give, in the order the game asks.

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

class SoundPrefetch {
public:
    SoundPrefetch() = default;
    ~SoundPrefetch();
    SoundPrefetch(const SoundPrefetch&) = delete;
    SoundPrefetch& operator=(const SoundPrefetch&) = delete;

    // The mixer must be open.
    void Start(const std::vector<std::string>& nativePaths);
    // The chunk for the file (the caller owns it), null when it cannot be loaded.
    Mix_Chunk* Take(const std::string& nativePath);

private:
    struct Entry {
        enum class State { Queued, Loading, Done } state = State::Queued;
        Mix_Chunk* chunk = nullptr;
    };
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Entry> m_entries;  // handed out once, then gone
    std::deque<std::string> m_queue;
    std::vector<std::thread> m_workers;
    bool m_stopping = false;
};
