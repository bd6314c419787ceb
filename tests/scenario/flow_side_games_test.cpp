// The side games as scripted play: the cannon's seed bought for 5 and hitting
// an enemy, a bonus item placed by its gate and caught, a visitor launched by
// its gate and clicked; each checked against draws pinned from the fixed seed.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/CKivDlg.h"
#include "field/Panels.h"
#include "support/Fixture.h"

namespace {

size_t CountCalls(const fixture::Run& run, const std::string& op, const std::string& args)
{
    size_t n = 0;
    for (const std::string& line : run.TraceLines({op}))
        if (line.find("\"args\": [" + args + "]") != std::string::npos)
            ++n;
    return n;
}

void WriteWorld(const fixture::GameFolder& folder)
{
    folder.Write("test.ini", "[c101]\nfriend=-1\nantibeat=50\n"
                             "[c5]\nfriend=1\n"
                             "[pass1]\ng1=101_0_1_3\nenco=5\n"
                             "[setting]\ngetanimal=_5\npassnum=1\nmoney=500\n");
    std::vector<std::string> pictures = {"d_50000_50006.png", "c_5_0.png", "c_101_0.png"};
    for (int variant : {70000, 70001})
        for (int key = 70001; key <= 70005; ++key)
            pictures.push_back("v_" + std::to_string(variant) + "_" + std::to_string(key) + ".png");
    for (int key = 1; key <= 7; ++key)
        pictures.push_back("i_71000_" + std::to_string(key) + ".png");
    for (const std::string& p : pictures)
        folder.Picture("gameresource/gameimgs/" + p);
    for (const char* p : {"pao.png", "guazi.png", "guazi1.png", "guazi2.png", "bk1.jpg"})
        folder.Picture(std::string("gameresource/proc/") + p);
    for (int k : {1, 12, 13, 14, 15, 16, 17, 18})
        folder.Wave("gameresource/sound/s_20000_" + std::to_string(k) + ".wav");
}

// After loading, with the collection panel put away; `play` starts the pass.
CKivDlg& AfterLoading(fixture::Run& run, bool play)
{
    run.session->Wait(10600);
    CKivDlg& dlg = run.session->Dialog();
    HidePanel(dlg, dlg.m_state.m_collectionPanel, false);
    dlg.m_state.m_bPlaying = play;
    if (!play) {
        ObjectRecord freed;  // a pool slot left from an earlier pass opens the gates
        freed.isFree = 1;
        dlg.m_state.m_objects.push_back(freed);
    }
    return dlg;
}

TEST(FlowSideGames, ASeedBoughtFor5HitsTheEnemy)
{
    fixture::GameFolder folder;
    WriteWorld(folder);
    fixture::Run run(folder);
    CKivDlg& dlg = AfterLoading(run, true);
    run.session->Wait(50);  // the cannon is set up and the enemy enters at x 2..3
    ASSERT_TRUE(dlg.m_state.m_cannon.placed);
    ASSERT_FALSE(dlg.m_state.m_objects.empty());
    ASSERT_EQ(dlg.m_state.m_objects[0].friend_, -1);
    ASSERT_EQ(dlg.m_state.m_objects[0].antibeat, 50);

    run.session->Move(0.5, 0.5);    // straight right of the cannon
    EXPECT_EQ(dlg.m_state.m_cannon.aimAngle, 0.0f);
    run.session->Press(0.5, 0.5);
    run.session->Release(0.5, 0.5);
    EXPECT_EQ(dlg.m_state.m_nMoney, 495);
    EXPECT_TRUE(dlg.m_state.m_seed.inFlight);
    EXPECT_EQ(dlg.m_state.m_seed.cx, 0.25f);

    // 0.55, 0.85, 1.15, 1.45, 1.75: five moves in the open, then 2.05 hits.
    run.session->Wait(250);
    EXPECT_EQ(dlg.m_state.m_objects[0].antibeat, 50);
    EXPECT_EQ(CountCalls(run, "PlaySoundEntry", "20000, 1, false"), 0u);
    run.session->Wait(50);
    EXPECT_EQ(dlg.m_state.m_objects[0].antibeat, 40);
    EXPECT_TRUE(dlg.m_state.m_seed.hiddenAfterHit);
    EXPECT_EQ(CountCalls(run, "PlaySoundEntry", "20000, 1, false"), 1u);
    EXPECT_EQ(CountCalls(run, "PlaySoundEntry", "20000, 13, false"), 1u);
    EXPECT_EQ(dlg.m_state.m_nMoney, 495);
}

TEST(FlowSideGames, ABonusItemFromTheGateCaughtPays10ThreeTimes)
{
    fixture::GameFolder folder;
    WriteWorld(folder);
    fixture::Run run(folder);
    CKivDlg& dlg = AfterLoading(run, false);
    dlg.m_state.m_nBonusGateCount = 49;

    // Tick by tick until the gate's fiftieth hit places the item; the draws
    // of that tick are: the gate, the column, the row, the visitor gate.
    // Pinned from the fixed seed: the sixth tick, column 2, row 3.
    int ticks = 0;
    std::mt19937 before;
    while (!dlg.m_state.m_bonusItem.present && ticks < 2000) {
        before = dlg.m_state.m_rng;
        run.session->Wait(50);
        ++ticks;
    }
    ASSERT_TRUE(dlg.m_state.m_bonusItem.present);
    EXPECT_EQ(ticks, 6);
    before.discard(4);
    EXPECT_TRUE(dlg.m_state.m_rng == before) << "four draws in the placing tick";
    const int32_t x = 2, y = 3;
    EXPECT_EQ(dlg.m_state.m_nBonusGateCount, 0);
    EXPECT_EQ(dlg.m_state.m_bonusItem.cx, x + 0.375f);
    EXPECT_EQ(dlg.m_state.m_bonusItem.cy, static_cast<float>((y + 0.375f) - 0.1));  // it fell once already

    // Caught: it pays in the 24th, 44th and 64th tick after the click and is
    // gone in the 65th.
    run.session->Press(dlg.m_state.m_bonusItem.cx, dlg.m_state.m_bonusItem.cy);
    EXPECT_EQ(dlg.m_state.m_bonusItem.phase, 1);
    const int32_t money = dlg.m_state.m_nMoney;
    std::vector<int> paid;
    for (int tick = 1; tick <= 65; ++tick) {
        const int32_t before = dlg.m_state.m_nMoney;
        run.session->Wait(50);
        if (dlg.m_state.m_nMoney != before) {
            paid.push_back(tick);
            EXPECT_EQ(dlg.m_state.m_nMoney, before + 10);
        }
        EXPECT_EQ(dlg.m_state.m_bonusItem.present, tick < 65) << "tick " << tick;
    }
    EXPECT_EQ(paid, (std::vector<int>{24, 44, 64}));
    EXPECT_EQ(dlg.m_state.m_nMoney, money + 30);
    EXPECT_EQ(CountCalls(run, "PlaySoundEntry", "20000, 16, false"), 3u);
    EXPECT_EQ(CountCalls(run, "PlaySoundEntry", "20000, 17, false"), 1u);
}

TEST(FlowSideGames, AVisitorFromTheGatePays2PerClickAndLeavesAfter51Ticks)
{
    fixture::GameFolder folder;
    WriteWorld(folder);
    fixture::Run run(folder);
    CKivDlg& dlg = AfterLoading(run, false);
    dlg.m_state.m_nVisitorGateCount = 34;

    // The draws of the launching tick: the bonus gate, the visitor gate, the
    // variant, then the row. Pinned from the fixed seed: the first tick after
    // loading launches the first variant on row 1.
    int ticks = 0;
    std::mt19937 before;
    while (dlg.m_state.m_nVisitorPhase == 0 && ticks < 2000) {
        before = dlg.m_state.m_rng;
        run.session->Wait(50);
        ++ticks;
    }
    ASSERT_EQ(dlg.m_state.m_nVisitorPhase, 1);
    const int64_t launched = run.session->Now();
    EXPECT_EQ(ticks, 1);
    before.discard(4);
    EXPECT_TRUE(dlg.m_state.m_rng == before) << "four draws in the launching tick";
    const int32_t variant = 0, row = 1;
    EXPECT_EQ(dlg.m_state.m_nVisitorVariant, variant);
    EXPECT_EQ(dlg.m_state.m_fVisitorY1, static_cast<float>(row));
    EXPECT_EQ(dlg.m_state.m_fVisitorY2, static_cast<float>(row + 2));
    EXPECT_EQ(dlg.m_state.m_fVisitorX1, 5.0f);
    EXPECT_TRUE(dlg.m_state.m_bVisitorCursor);

    run.session->Wait(300);
    const int32_t money = dlg.m_state.m_nMoney;
    const double cx = (dlg.m_state.m_fVisitorX1 + dlg.m_state.m_fVisitorX2) / 2, cy = row + 1.0;
    run.session->Press(cx, cy);
    run.session->Release(cx, cy);
    run.session->Press(cx, cy);
    run.session->Release(cx, cy);
    EXPECT_EQ(dlg.m_state.m_nMoney, money + 4);
    run.session->Press(cx, row + 2.5);  // above it: nothing paid
    EXPECT_EQ(dlg.m_state.m_nMoney, money + 4);

    run.session->Wait(launched + 5099 - run.session->Now());
    EXPECT_GT(dlg.m_state.m_nVisitorPhase, 0);
    EXPECT_GE(dlg.m_state.m_fVisitorX1, 0.0f);
    run.session->Wait(1);  // the 51st tick of timer 6
    EXPECT_EQ(dlg.m_state.m_nVisitorPhase, 0);
    EXPECT_LT(dlg.m_state.m_fVisitorX1, 0.0f);
    EXPECT_NEAR(dlg.m_state.m_fVisitorX2 - dlg.m_state.m_fVisitorX1, 2.0f, 1e-5);  // it keeps its width
    EXPECT_FALSE(dlg.m_state.m_bVisitorCursor);
    EXPECT_FALSE(run.session->Timers().IsRunning(6));
    EXPECT_EQ(dlg.m_ctrlDraw.Scene().panY, 0);  // every shake was undone
    EXPECT_EQ(CountCalls(run, "PlaySoundEntry", "20000, 15, false"), 2u);
    EXPECT_EQ(CountCalls(run, "PlaySoundEntry", "20000, 12, false"), 1u);
}

}  // namespace
