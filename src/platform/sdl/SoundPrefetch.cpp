#include "platform/sdl/SoundPrefetch.h"

#include <SDL_mixer.h>

#include <algorithm>

SoundPrefetch::~SoundPrefetch()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_changed.notify_all();
    for (std::thread& t : m_workers)
        t.join();
    for (auto& [path, entry] : m_entries)
        if (entry.chunk)
            Mix_FreeChunk(entry.chunk);
}

void SoundPrefetch::Start(const std::vector<std::string>& nativePaths)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& path : nativePaths)
            if (m_entries.emplace(path, Entry{}).second)
                m_queue.push_back(path);
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        while (m_workers.size() + 1 < cores && m_workers.size() < m_queue.size())
            m_workers.emplace_back([this] { Work(); });
    }
    m_changed.notify_all();
}

void SoundPrefetch::Work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            return;
        const std::string path = std::move(m_queue.front());
        m_queue.pop_front();
        auto it = m_entries.find(path);
        if (it == m_entries.end() || it->second.state != Entry::State::Queued)
            continue;
        it->second.state = Entry::State::Loading;
        lock.unlock();
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        lock.lock();
        it->second.chunk = chunk;
        it->second.state = Entry::State::Done;
        m_changed.notify_all();
    }
}

Mix_Chunk* SoundPrefetch::Take(const std::string& nativePath)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto it = m_entries.find(nativePath);
    if (it == m_entries.end() || it->second.state == Entry::State::Queued) {
        if (it != m_entries.end())
            m_entries.erase(it);  // a helper coming to it finds it gone
        lock.unlock();
        return Mix_LoadWAV(nativePath.c_str());
    }
    m_changed.wait(lock, [&it] { return it->second.state == Entry::State::Done; });
    Mix_Chunk* chunk = it->second.chunk;
    m_entries.erase(it);
    return chunk;
}
