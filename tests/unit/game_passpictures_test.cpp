// The pictures read ahead when a pass is set up: every picture of the kinds
// the pass sends, the first kind to come leading, and nothing of other kinds.
#include <gtest/gtest.h>

#include "game/PassPictures.h"

TEST(PassKindImages, EveryPictureOfThePassesKindsFirstComerFirst)
{
    PassRecord pass;
    // Taken from the end: 205 comes first, then 201; 205 again adds nothing.
    pass.spawns = {{201, 0, 1, 9}, {205, 0, 2, 9}, {201, 0, 3, 9}, {205, 0, 4, 9}};
    const std::vector<ImageEntry> images{
        {1, 0, 3},      // a unit's picture: not sent by the pass
        {2, 0, 201},    {3, 1, 201},
        {4, 0, 205},    {5, 10001, 205},  // a shot of the kind is its picture too
        {6, 0, 60000},  // a panel's picture
    };
    EXPECT_EQ(PassKindImages(pass, images), (std::vector<int32_t>{4, 5, 2, 3}));
    EXPECT_TRUE(PassKindImages(PassRecord{}, images).empty()) << "a pass that sends nobody reads nothing";
}

// While a pass goes on, a kind's pictures are read only as the schedule nears
// its first enemy: read at the set-up they would all be held from the start.
TEST(PassKindImages, WithinAWaitOnlyTheKindsTheScheduleSendsBy)
{
    PassRecord pass;
    // From the end: 205 next (its own wait does not count: it is the next
    // whatever it waits), 201 after 30 more ticks, 207 after 100 more.
    pass.spawns = {{207, 100, 1, 9}, {201, 30, 2, 9}, {205, 500, 3, 9}};
    const std::vector<ImageEntry> images{{2, 0, 201}, {4, 0, 205}, {7, 0, 207}};
    struct Case {
        int64_t within;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {{0, {4}}, {29, {4}}, {30, {4, 2}}, {129, {4, 2}}, {130, {4, 2, 7}}, {-1, {4, 2, 7}}};
    for (const Case& c : cases)
        EXPECT_EQ(PassKindImages(pass, images, c.within), c.ids) << "within " << c.within;
    pass.spawns.insert(pass.spawns.begin() + 1, SpawnEntry{0, 0, 0, 0});  // holds the schedule before 201
    EXPECT_EQ(PassKindImages(pass, images, 1000), (std::vector<int32_t>{4, 2})) << "nothing past a hold";
}
