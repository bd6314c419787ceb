#pragma once
// Loads files on the machine's other cores ahead of the game asking for them.
// Take hands out what a helper made (waiting while one is on it), or loads the
// file on the caller's thread when no helper has started on it, so what it
// returns never depends on how far the helpers got. Pictures and sounds both
// load through one of these.

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

template <class Result>
class AheadLoader {
public:
    using Load = std::function<Result(const std::string&)>;
    // Called on results never handed out when the loader goes.
    using Drop = std::function<void(Result&)>;

    explicit AheadLoader(Load load, Drop drop = {}) : m_load(std::move(load)), m_drop(std::move(drop)) {}
    AheadLoader(const AheadLoader&) = delete;
    AheadLoader& operator=(const AheadLoader&) = delete;

    ~AheadLoader()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            m_queue.clear();
        }
        m_changed.notify_all();
        for (std::thread& t : m_workers)
            t.join();
        if (m_drop)
            for (auto& [key, entry] : m_entries)
                if (entry.state == State::Done && !entry.kept)
                    m_drop(entry.result);
    }

    // Files about to be asked for, in the order they will be; files already
    // known are not queued again.
    void Start(const std::vector<std::string>& keys)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const std::string& key : keys)
                if (m_entries.emplace(key, Entry{}).second)
                    m_queue.push_back(key);
            // One helper fewer than the cores: the caller's thread loads too.
            const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
            while (m_workers.size() + 1 < cores && m_workers.size() < m_queue.size())
                m_workers.emplace_back([this] { Work(); });
        }
        m_changed.notify_all();
    }

    // The result for the file. `keep`: it stays to be handed out again (a
    // cache); otherwise it is handed out once and then forgotten. `help`:
    // while a helper is on it, this thread loads files queued meanwhile; a
    // caller that must not take that long (a frame being drawn, a sound about
    // to play) says no and waits for that one file only.
    Result Take(const std::string& key, bool keep, bool help = true)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto it = m_entries.find(key);
        if (it == m_entries.end() || it->second.state == State::Queued) {
            // Nobody is on it: load it here (a helper coming to it finds it taken or gone).
            if (!keep) {
                if (it != m_entries.end())
                    m_entries.erase(it);
                lock.unlock();
                return m_load(key);
            }
            it = m_entries.emplace(key, Entry{}).first;
            it->second.state = State::Loading;
            LoadEntry(lock, it);
            it->second.kept = true;
            return it->second.result;
        }
        // A helper is on it: meanwhile this thread loads the next file queued,
        // rather than wait while the helper goes on to the one asked next.
        while (it->second.state != State::Done)
            if (!help || !LoadNext(lock))
                m_changed.wait(lock);
        if (keep) {
            it->second.kept = true;
            return it->second.result;
        }
        Result result = std::move(it->second.result);
        m_entries.erase(it);
        return result;
    }

    // Whether the file is queued, being loaded or loaded and not yet handed out.
    bool Holds(const std::string& key) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries.count(key) != 0;
    }

    // Whether a helper has loaded the file and it waits to be handed out: a
    // Take of it now returns at once.
    bool Done(const std::string& key) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_entries.find(key);
        return it != m_entries.end() && it->second.state == State::Done;
    }

private:
    enum class State { Queued, Loading, Done };
    struct Entry {
        State state = State::Queued;
        bool kept = false;  // handed out and kept: the caller owns what it holds
        Result result{};
    };

    // Loads the file of an entry marked Loading, outside the lock, and marks
    // it done; called and returns with the lock held.
    template <class Iterator>
    void LoadEntry(std::unique_lock<std::mutex>& lock, Iterator it)
    {
        lock.unlock();
        Result result = m_load(it->first);
        lock.lock();
        it->second.result = std::move(result);  // map nodes stay where they are
        it->second.state = State::Done;
        m_changed.notify_all();
    }

    // Loads the first file still queued, if any; called with the lock held.
    bool LoadNext(std::unique_lock<std::mutex>& lock)
    {
        while (!m_queue.empty()) {
            const std::string key = std::move(m_queue.front());
            m_queue.pop_front();
            auto it = m_entries.find(key);
            if (it == m_entries.end() || it->second.state != State::Queued)
                continue;
            it->second.state = State::Loading;
            LoadEntry(lock, it);
            return true;
        }
        return false;
    }

    void Work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            LoadNext(lock);
        }
    }

    Load m_load;
    Drop m_drop;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Entry> m_entries;
    std::deque<std::string> m_queue;
    std::vector<std::thread> m_workers;
    bool m_stopping = false;
};
