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
