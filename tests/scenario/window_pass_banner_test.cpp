// The pass the window names through a won pass's sequence: the counter and
// the banner agree at every step, and the banner never names a pass that is
// not the next one. The game's own steps leave the reward's banner showing the
// frame picture the former sequence told it to show ("Pass 2" while pass 2's
// own sequence runs, before "Pass 3") for one step; the window draws that banner as its own
// picture, and the game's calls stay as they are.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/CKivDlg.h"
#include "field/Panels.h"
#include "main/GameFacts.h"
#include "support/Fixture.h"

namespace {

// Three passes that send no enemy, so a started pass is won on its first tick.
void WriteWorld(const fixture::GameFolder& folder)
{
    folder.Write("test.ini", "[c101]\nfriend=-1\nantibeat=50\n"
                             "[c5]\nfriend=1\n"
                             "[pass1]\nenco=101\n[pass2]\nenco=7\n[pass3]\nenco=8\n"
                             "[setting]\ngetanimal=_5\nscrproc=5\npassnum=1\nmoney=500\n");
    for (const char* pic : {"d_50000_50006.png", "b_60000_60001.png", "b_60000_60002.png", "c_5_0.png", "c_101_0.png",
                            "p_50000_50001.png", "p_50000_50004.png"})
        folder.Picture(std::string("gameresource/gameimgs/") + pic);
    folder.Picture("gameresource/proc/bk1.jpg");
    char name[64];
    for (int i = 2; i <= 10; ++i) {
        std::snprintf(name, sizeof name, "gameresource/proc/xing%02d.png", i);
        folder.Picture(name);
    }
    for (int k = 1; k <= 18; ++k) {
        std::snprintf(name, sizeof name, "gameresource/proc/k%02d.png", k);
        folder.Picture(name);
    }
}

void StartPass(CKivDlg& dlg)
{
    HidePanel(dlg, dlg.m_state.m_collectionPanel, false);
    dlg.m_state.m_bPlaying = true;
}

// The pass the banner names as the window draws it: frame picture k(N + 1)
// names pass N; 0 for every other picture.
int32_t BannerPass(const CKivDlg& dlg)
{
    const SceneModel& scene = dlg.m_ctrlDraw.Scene();
    const SceneObject* banner = scene.objects.Find(dlg.m_state.m_nBannerObj);
    if (!banner || banner->hidden)
        return 0;
    const auto image = scene.images.find(banner->image);
    if (image == scene.images.end() || image->second.frame < 0 || banner->image == BannerShownAsItself(dlg))
        return 0;
    const std::string& path = scene.framePaths.at(size_t(image->second.frame));
    const size_t k = path.rfind("\\k");
    if (k == std::string::npos)
        return 0;
    const int n = std::stoi(path.substr(k + 2, 2));
    return n >= 3 ? n - 1 : 0;
}

TEST(WindowPassBanner, CounterAndBannerNameTheRightPassAtEveryStep)
{
    fixture::GameFolder folder;
    WriteWorld(folder);
    fixture::Run run(folder);
    run.session->Wait(10600);
    CKivDlg& dlg = run.session->Dialog();
    // Pass 1 is won and its sequence runs to the panel: the banners now hold
    // the frames that sequence left.
    StartPass(dlg);
    run.session->Wait(8000);
    ASSERT_FALSE(dlg.m_state.m_bPlaying);
    ASSERT_EQ(dlg.m_state.m_nPassNum, 2);
    StartPass(dlg);

    // Pass 2's sequence, looked at after every step.
    struct Shown {
        int32_t counter, banner;
    };
    const std::map<int32_t, Shown> expected = {
        {2, {2, 0}},  {3, {2, 0}},  {4, {2, 0}},  {5, {2, 0}},  {6, {2, 0}},  {7, {2, 0}},
        {8, {2, 0}},  {9, {2, 0}},  {10, {2, 0}}, {11, {2, 0}}, {12, {2, 0}}, {13, {2, 0}},  // no stale "Pass 2"
        {14, {2, 0}}, {15, {2, 0}}, {16, {3, 3}},
    };
    std::map<int32_t, Shown> seen;
    int32_t leftFrame = -1;
    for (int waited = 0; waited < 9000 && (dlg.m_state.m_bPlaying || seen.empty()); waited += 50) {
        run.session->Wait(50);
        if (dlg.m_state.m_bPlaying && dlg.m_state.m_nSeqStep >= 2)
            seen[dlg.m_state.m_nSeqStep] = {ShownPassNumber(dlg), BannerPass(dlg)};
        if (dlg.m_state.m_nSeqStep == 13) {
            const SceneObject* banner = dlg.m_ctrlDraw.Scene().objects.Find(dlg.m_state.m_nBannerObj);
            ASSERT_NE(banner, nullptr);
            leftFrame = dlg.m_ctrlDraw.Scene().images.at(banner->image).frame;
            EXPECT_EQ(BannerShownAsItself(dlg), banner->image) << "the window draws it as its own picture";
        }
    }
    ASSERT_EQ(seen.size(), expected.size());
    for (const auto& [step, shown] : expected) {
        EXPECT_EQ(seen[step].counter, shown.counter) << "the counter before step " << step;
        EXPECT_EQ(seen[step].banner, shown.banner) << "the banner before step " << step;
    }
    EXPECT_EQ(ReadPlayFacts(dlg).passNum, 3) << "the next pass, on the panel";

    // The game's own steps are kept: the reward's banner is put up still told
    // to show frame 11 (k03, "Pass 2"), left from pass 1's sequence.
    EXPECT_EQ(leftFrame, 11);
}

}  // namespace
