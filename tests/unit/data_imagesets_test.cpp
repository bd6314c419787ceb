/*
 * Checks how picture files below gameresource/gameimgs become rows of m_images, each with a group,
 * a key and an image id. The first test tries the name parsing alone; the other two write a small
 * pack into a DataWorld, run LoadImageSets on its dialog and then look at the table and at the
 * scene. The frame paths are filled after the table, so a load that throws on a bad name leaves
 * them empty.
 */
#include <gtest/gtest.h>

#include "data/ImageSets.h"
#include "data/TestIni.h"
#include "field/ObjectPool.h"
#include "fixtures/data/DataWorld.h"
#include "game/ImageTable.h"

namespace {

using datatest::DataWorld;

TEST(DataImageSets, PictureNamesGiveGroupAndKey)
{
    // The two numbers follow the first underscore, and text after them is ignored: x_12_0_big
    // gives 12 and 0. The extension is cut at the last dot, so a.b_7_8.png still gives 7 and 8.
    const struct { const char* path; bool ok; int32_t group, key; } cases[] = {
        {".\\gameresource\\gameimgs\\creatures\\c_201_3.png", true, 201, 3},
        {".\\gameresource\\gameimgs\\x_12_0_big.png", true, 12, 0},
        {".\\gameresource\\gameimgs\\d_50000_50006.png", true, 50000, 50006},
        {".\\gameresource\\gameimgs\\a.b_7_8.png", true, 7, 8},
        {".\\gameresource\\gameimgs\\readme.txt", false, 0, 0},
        {".\\gameresource\\gameimgs\\one_5.png", false, 0, 0},
        {".\\gameresource\\gameimgs\\c_1_2", false, 0, 0},  // no '.' in the name: empty name
    };
    for (const auto& c : cases) {
        int32_t group = -1, key = -1;
        EXPECT_EQ(PictureGroupKey(PictureName(c.path), group, key), c.ok) << c.path;
        if (c.ok) {
            EXPECT_EQ(group, c.group) << c.path;
            EXPECT_EQ(key, c.key) << c.path;
        }
    }
}

TEST(DataImageSets, TableInListingOrderThenTheFramePictures)
{
    DataWorld w;
    w.Write("gameresource/gameimgs/creatures/c_201_3.png", "p");
    w.Write("gameresource/gameimgs/a_5_0.png", "p");
    w.Write("gameresource/gameimgs/b_5_0.png", "p");
    w.Write("gameresource/gameimgs/.svn/z_9_9.png", "p");
    w.Write("gameresource/proc/xing02.png", "p");
    LoadImageSets(*w.dlg);
    const CKivDlg& d = *w.dlg;
    // Five files are written but three count: the one under .svn is skipped, and xing02.png lies
    // outside gameimgs.
    ASSERT_EQ(d.m_state.m_images.size(), 3u);
    EXPECT_EQ(d.m_state.m_images[0].group, 5);
    EXPECT_EQ(d.m_state.m_images[2].group, 201);
    EXPECT_EQ(d.m_state.m_images[2].key, 3);
    // Two rows share group 5 and key 0; the lookup returns the first.
    EXPECT_EQ(FindImage(d.m_state, 5, 0), d.m_state.m_images[0].imageId);  // a_5_0 is listed before b_5_0
    EXPECT_GT(d.m_state.m_images[0].imageId, 0);
    // 0 means no such picture, which is why real ids have to be above 0.
    EXPECT_EQ(FindImage(d.m_state, 9, 9), 0);

    const auto& frames = d.m_ctrlDraw.Scene().framePaths;
    // 9 xing pictures (02 to 10), 18 k pictures and 2 x 5 gs pictures make 37. Only xing02.png is
    // on disk here, so the list does not depend on which files exist.
    ASSERT_EQ(frames.size(), 37u);
    EXPECT_EQ(frames[0], ".\\gameresource\\proc\\xing02.png");
    EXPECT_EQ(frames[8], ".\\gameresource\\proc\\xing10.png");
    EXPECT_EQ(frames[9], ".\\gameresource\\proc\\k01.png");
    EXPECT_EQ(frames[26], ".\\gameresource\\proc\\k18.png");
    EXPECT_EQ(frames[27], ".\\gameresource\\proc\\gs_1_1.png");
    EXPECT_EQ(frames[36], ".\\gameresource\\proc\\gs_2_5.png");
}

TEST(DataImageSets, AStrayFileStopsTheLoadingAfterItsPicture)
{
    DataWorld w;
    w.Write("gameresource/gameimgs/a_1_1.png", "p");
    w.Write("gameresource/gameimgs/readme.txt", "p");
    w.Write("gameresource/gameimgs/z_2_2.png", "p");
    try {
        LoadImageSets(*w.dlg);
        FAIL() << "no error raised";
    } catch (const InvalidArgument& e) {
        // Named as this machine spells it.
        EXPECT_EQ(std::string(e.what()).rfind(w.dir / "gameresource/gameimgs/readme.txt: ", 0), 0u) << e.what();
    }
    const CKivDlg& d = *w.dlg;
    // a_1_1 got its row before the error; z_2_2 comes after readme.txt and was not reached.
    EXPECT_EQ(d.m_state.m_images.size(), 1u);
    EXPECT_EQ(d.m_ctrlDraw.Scene().images.size(), 2u);  // readme.txt was loaded before its name was read
    EXPECT_TRUE(d.m_ctrlDraw.Scene().framePaths.empty());
}

}  // namespace
