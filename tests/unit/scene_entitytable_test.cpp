// The table of picture objects answers as an ordered map by id would: the
// same entries found, the same ones missing, the same order when walked;
// and an entry stays where it is while others come and go.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>

#include "draw/EntityTable.h"

namespace {

struct Item {
    int value = 0;
};

void ExpectSame(const EntityTable<Item>& table, const std::map<int32_t, Item>& ref, const std::string& where)
{
    ASSERT_EQ(table.size(), ref.size()) << where;
    ASSERT_EQ(table.empty(), ref.empty()) << where;
    auto r = ref.begin();
    for (const auto& [id, item] : table) {
        ASSERT_NE(r, ref.end()) << where;
        ASSERT_EQ(id, r->first) << where;
        ASSERT_EQ(item.value, r->second.value) << where << " id " << id;
        ++r;
    }
    ASSERT_EQ(r, ref.end()) << where;
}

TEST(SceneEntityTable, AnswersAsAnOrderedMapThroughRandomChanges)
{
    EntityTable<Item> table;
    std::map<int32_t, Item> ref;
    std::mt19937 rng(2024u);
    int32_t next = 1;
    for (int step = 0; step < 20000; ++step) {
        const uint32_t what = rng() % 10;
        // Ids around the ones handed out, also beyond them and below 0.
        const int32_t probe = static_cast<int32_t>(rng() % static_cast<uint32_t>(next + 40)) - 20;
        if (what < 4) {
            // Added as the control adds them: the next id, now and then with a gap.
            next += static_cast<int32_t>(rng() % 3 == 0 ? 1 + rng() % 1500 : 1);
            table[next].value = step;
            ref[next].value = step;
        } else if (what < 6) {
            ASSERT_EQ(table.erase(probe), ref.erase(probe)) << "step " << step << " erase " << probe;
        } else if (what < 8) {
            Item* found = table.Find(probe);
            const auto it = ref.find(probe);
            ASSERT_EQ(found != nullptr, it != ref.end()) << "step " << step << " find " << probe;
            if (found) {
                ASSERT_EQ(found->value, it->second.value);
                found->value = -step;
                it->second.value = -step;
            }
        } else if (what == 8) {
            if (ref.count(probe))
                ASSERT_EQ(table.at(probe).value, ref.at(probe).value);
            else
                ASSERT_THROW(table.at(probe), std::out_of_range) << "step " << step << " at " << probe;
        } else {
            // Made again under an id that was removed.
            if (probe >= 0) {
                table[probe].value += 7;
                ref[probe].value += 7;
            }
        }
        if (step % 997 == 0)
            ExpectSame(table, ref, "step " + std::to_string(step));
    }
    ExpectSame(table, ref, "end");
    const EntityTable<Item> copy = table;
    ExpectSame(copy, ref, "copy");
}

TEST(SceneEntityTable, EntriesStayPutWhileOthersComeAndGo)
{
    EntityTable<Item> table;
    Item* first = &table[1];
    first->value = 11;
    const Item* far = &table[5001];
    for (int32_t id = 2; id < 20000; ++id)
        table[id].value = id;
    for (int32_t id = 2; id < 20000; id += 2)
        table.erase(id);
    EXPECT_EQ(&table[1], first);
    EXPECT_EQ(table.Find(5001), far);
    EXPECT_EQ(first->value, 11);
    EXPECT_EQ(table.Find(4), nullptr);
    EXPECT_EQ(table.Find(-1), nullptr);
    EXPECT_EQ(table.Find(1 << 30), nullptr);
    EXPECT_THROW(table[-3], std::out_of_range);
}

}  // namespace
