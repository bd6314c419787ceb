#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "app/CKivDlg.h"
#include "game/Random.h"

namespace {

// Draws of a fresh dialog, every third one from 0..1 and the others from
// 1..100, pinned from the published MT19937 with the default seed.
TEST(RandInt, PinnedDrawsOfAFreshDialogForBothRangesTheGameUses)
{
    Platform p;
    CKivDlg dlg(p);
    // The 10000th output of MT19937 seeded 5489 is fixed by the standard.
    std::mt19937 check(5489u);
    check.discard(9999);
    EXPECT_EQ(check(), 4123659995u);
    const std::vector<int32_t> first{1, 14, 91, 1, 13, 97, 1, 23, 64, 0, 10, 55,
                                     0, 19, 55, 1, 96, 100, 1, 97, 16, 1, 98, 99};
    const std::vector<int32_t> last{51, 1, 43, 53, 1, 97};  // draws 4994 to 4999
    std::vector<int32_t> got;
    for (int i = 0; i < 5000; ++i) {
        const bool wide = i % 3 != 0;
        const int32_t lo = wide ? 1 : 0, hi = wide ? 100 : 1;
        got.push_back(RandInt(dlg.m_state, lo, hi));
        ASSERT_GE(got.back(), lo) << "draw " << i;
        ASSERT_LE(got.back(), hi) << "draw " << i;
    }
    EXPECT_EQ(std::vector<int32_t>(got.begin(), got.begin() + 24), first);
    EXPECT_EQ(std::vector<int32_t>(got.end() - 6, got.end()), last);
}

TEST(RandInt, FirstDrawsOfAFreshDialog)
{
    Platform p;
    CKivDlg dlg(p);
    // First outputs of MT19937(5489): 3499211612, 581869302, 3890346734.
    EXPECT_EQ(RandInt(dlg.m_state, 1, 100), 82);  // 3499211612 / 2^32 * 100 = 81.47 -> 1 + 81
    EXPECT_EQ(RandInt(dlg.m_state, 1, 100), 14);  // 581869302 -> 13.5 -> 14
    EXPECT_EQ(RandInt(dlg.m_state, 0, 1), 1);     // 3890346734 -> 1.81 -> 1
}

}  // namespace
