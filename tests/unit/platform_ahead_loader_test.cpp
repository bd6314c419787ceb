// The loader that pictures and sounds share: what Take hands out is what a
// plain load gives, whether a helper got to the file first or not; a cache
// entry is loaded once; results never handed out are dropped when it goes.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/AheadLoader.h"

namespace {

struct Counted {
    std::mutex mutex;
    std::map<std::string, int> loads;
    std::atomic<int> dropped{0};

    // A key that was not loaded reads as 0, because operator[] adds it with that value.
    int Count(const std::string& key)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return loads[key];
    }
    AheadLoader<std::string>::Load Loader()
    {
        // The function keeps a pointer to this object, so the Counted must outlive the loader;
        // each test declares it first.
        return [this](const std::string& key) {
            std::lock_guard<std::mutex> lock(mutex);
            ++loads[key];
            // A key that begins with "bad" gives an empty string, standing for a file that could
            // not be loaded.
            return key.rfind("bad", 0) == 0 ? std::string() : "loaded " + key;
        };
    }
};

TEST(AheadLoader, HandsOutWhatAPlainLoadGivesInTheCallersOrder)
{
    const std::vector<std::string> keys = {"a", "bad1", "b", "c", "bad2", "d"};
    // The same expectations hold with and without helpers, so Start may change only when a load
    // happens.
    for (bool ahead : {false, true}) {
        Counted counted;
        AheadLoader<std::string> loader(counted.Loader());
        if (ahead)
            loader.Start(keys);
        for (const std::string& key : keys) {
            EXPECT_EQ(loader.Take(key, false), key.rfind("bad", 0) == 0 ? "" : "loaded " + key) << key;
            // Holds for the "bad" keys too: a failed load is a result like any other and is not
            // tried a second time.
            EXPECT_EQ(counted.Count(key), 1) << key << (ahead ? " ahead" : " plain");
            EXPECT_FALSE(loader.Holds(key)) << "handed out once, then forgotten";
        }
    }
}

TEST(AheadLoader, AKeptResultIsLoadedOnceAndHandedOutAgain)
{
    Counted counted;
    AheadLoader<std::string> loader(counted.Loader());
    loader.Start({"a", "b"});
    EXPECT_EQ(loader.Take("a", true), "loaded a");
    EXPECT_EQ(loader.Take("a", true), "loaded a");
    EXPECT_EQ(loader.Take("c", true), "loaded c") << "not announced: loaded by the caller";
    EXPECT_EQ(loader.Take("c", true), "loaded c");
    EXPECT_EQ(counted.Count("a"), 1);
    EXPECT_EQ(counted.Count("c"), 1);
    EXPECT_TRUE(loader.Holds("a"));
    loader.Start({"a"});
    EXPECT_EQ(loader.Take("a", true), "loaded a");
    EXPECT_EQ(counted.Count("a"), 1) << "announcing a known file again loads nothing";
}

TEST(AheadLoader, ResultsNeverHandedOutAreDroppedWhenItGoes)
{
    Counted counted;
    {
        // The inner block ends the loader before the counts are read, since the drops happen as it
        // is destroyed.
        AheadLoader<std::string> loader(counted.Loader(), [&counted](std::string&) { ++counted.dropped; });
        loader.Start({"a", "b", "c"});
        EXPECT_EQ(loader.Take("a", false), "loaded a");
        EXPECT_EQ(loader.Take("b", true), "loaded b");
        // "c" is queued, loading or loaded: whichever, it is not handed out.
    }
    EXPECT_LE(counted.dropped.load(), 1) << "only c, and only when a helper loaded it";
    // Both sides are 0 if no helper got to "c", and 1 if one did. "a" and "b" were handed out, so
    // neither counts as dropped, even though "b" was kept.
    EXPECT_EQ(counted.dropped.load(), counted.Count("c"));
}

TEST(AheadLoader, ANotKeptResultIsLoadedAgainWhenAskedAgain)
{
    Counted counted;
    AheadLoader<std::string> loader(counted.Loader());
    loader.Start({"a"});
    EXPECT_EQ(loader.Take("a", false), "loaded a");
    EXPECT_EQ(loader.Take("a", false), "loaded a");
    // One load by a helper or the first Take, one by the second Take: without keeping, the first
    // result is gone once handed out.
    EXPECT_EQ(counted.Count("a"), 2);
}

// A frame being drawn waits for the one file it needs and loads none of the
// others queued meanwhile; Done says when a helper has one ready.
TEST(AheadLoader, ATakeThatMustNotHelpLoadsNothingElse)
{
    Counted counted;
    std::atomic<bool> go{false};
    std::mutex mutex;
    std::map<std::string, std::thread::id> loadedOn;
    AheadLoader<std::string> loader([&](const std::string& key) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            loadedOn[key] = std::this_thread::get_id();
        }
        // "slow" keeps its helper busy until the test lets it go.
        while (key == "slow" && !go)
            std::this_thread::yield();
        return counted.Loader()(key);
    });
    EXPECT_FALSE(loader.Done("slow"));
    std::vector<std::string> keys = {"slow"};
    for (int i = 0; i < 200; ++i)
        keys.push_back("k" + std::to_string(i));
    loader.Start(keys);
    // Let go once the caller has had time to wait: the helpers have moved on.
    std::thread release([&] {
        while (counted.Count("k20") == 0)
            std::this_thread::yield();
        go = true;
    });
    EXPECT_EQ(loader.Take("slow", false, false), "loaded slow");
    std::map<std::string, std::thread::id> whileWaiting;
    {
        std::lock_guard<std::mutex> lock(mutex);
        whileWaiting = loadedOn;
    }
    release.join();
    EXPECT_FALSE(loader.Done("slow")) << "handed out, then forgotten";
    for (int i = 0; i < 200; ++i) {
        const std::string key = "k" + std::to_string(i);
        EXPECT_EQ(loader.Take(key, false), "loaded " + key);
        EXPECT_EQ(counted.Count(key), 1) << key;
    }
    for (const auto& [key, thread] : whileWaiting)
        if (key != "slow")
            EXPECT_NE(thread, std::this_thread::get_id()) << key << " loaded while the caller waited";
}

}  // namespace
