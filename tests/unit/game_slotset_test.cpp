// Sets of pool slots walked alone and several together: every member once,
// in pool order, stopping where the visitor says, however the members lie
// over the words and the words over the summary.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "game/SlotSet.h"

namespace {

struct Walked {
    std::vector<int> slots;
    bool stopped = false;
};

Walked WalkAll(const std::vector<const SlotSet*>& sets, int stopAt = -1)
{
    Walked w;
    w.stopped = SlotSet::WalkUnion(sets, [&](int j) {
        w.slots.push_back(j);
        return j == stopAt;
    });
    return w;
}

TEST(SlotSet, TheUnionIsWalkedOnceInPoolOrderWhateverTheSetsShare)
{
    // Words shared by some sets and not others, a set whose summary is
    // shorter than another's, members on both edges of a word and of a
    // summary block (64 words), and an empty set.
    SlotSet a, b, c, empty;
    for (int i : {0, 63, 64, 4095, 4096, 9000})
        a.Insert(i);
    for (int i : {63, 65, 130, 4096, 4097})
        b.Insert(i);
    for (int i : {1, 127, 128})
        c.Insert(i);
    const std::vector<int> all{0, 1, 63, 64, 65, 127, 128, 130, 4095, 4096, 4097, 9000};
    EXPECT_EQ(WalkAll({&a, &b, &c, &empty}).slots, all);
    EXPECT_EQ(WalkAll({&empty, &c, &b, &a}).slots, all);
    EXPECT_EQ(WalkAll({&b}).slots, (std::vector<int>{63, 65, 130, 4096, 4097}));
    EXPECT_TRUE(WalkAll({&empty}).slots.empty());
    EXPECT_TRUE(WalkAll({}).slots.empty());

    const Walked stopped = WalkAll({&a, &b, &c}, 128);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.slots, (std::vector<int>{0, 1, 63, 64, 65, 127, 128}));
    EXPECT_FALSE(WalkAll({&a, &b, &c}, 5).stopped);
}

TEST(SlotSet, RandomSetsWalkAsTheirUnionAfterInsertsAndErases)
{
    std::mt19937 random(2417u);
    for (int round = 0; round < 300; ++round) {
        const int range = 1 + static_cast<int>(random() % 12000);
        std::vector<SlotSet> sets(1 + random() % 9);
        std::vector<std::set<int>> members(sets.size());
        for (size_t k = 0; k < sets.size(); ++k) {
            const int count = static_cast<int>(random() % 150);
            for (int n = 0; n < count; ++n) {
                const int i = static_cast<int>(random() % static_cast<unsigned>(range));
                sets[k].Insert(i);
                members[k].insert(i);
            }
            // Erasing empties some words and some summary blocks again.
            for (int n = 0; n < count; ++n) {
                const int i = static_cast<int>(random() % static_cast<unsigned>(range));
                if (random() % 2) {
                    sets[k].Erase(i);
                    members[k].erase(i);
                }
            }
            ASSERT_EQ(sets[k].Size(), members[k].size());
        }
        std::set<int> all;
        std::vector<const SlotSet*> pointers;
        for (size_t k = 0; k < sets.size(); ++k) {
            all.insert(members[k].begin(), members[k].end());
            pointers.push_back(&sets[k]);
        }
        const std::vector<int> expected(all.begin(), all.end());
        ASSERT_EQ(WalkAll(pointers).slots, expected) << "round " << round;
        if (expected.empty())
            continue;
        const size_t stop = random() % expected.size();
        const Walked w = WalkAll(pointers, expected[stop]);
        ASSERT_TRUE(w.stopped);
        ASSERT_EQ(w.slots, std::vector<int>(expected.begin(), expected.begin() + static_cast<long>(stop) + 1));
    }
}

}  // namespace
