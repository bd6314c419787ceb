#include <gtest/gtest.h>

#include <random>

#include "app/CKivDlg.h"
#include "game/Random.h"
#include "support/ReferenceRandom.h"

namespace {

// The reference: the published MT19937 with the default seed, and the game's
// reduction written out independently (tests/support/ReferenceRandom.h).
using fixture::ReferenceRandInt;

TEST(RandInt, MatchesTheReferenceGeneratorForBothRangesTheGameUses)
{
    Platform p;
    CKivDlg dlg(p);
    std::mt19937 ref(5489u);
    // The 10000th output of MT19937 seeded 5489 is fixed by the standard.
    std::mt19937 check(5489u);
    check.discard(9999);
    EXPECT_EQ(check(), 4123659995u);
    for (int i = 0; i < 5000; ++i) {
        const bool wide = i % 3 != 0;
        const int32_t lo = wide ? 1 : 0, hi = wide ? 100 : 1;
        const int32_t got = RandInt(dlg, lo, hi);
        ASSERT_EQ(got, ReferenceRandInt(ref, lo, hi)) << "draw " << i;
        ASSERT_GE(got, lo);
        ASSERT_LE(got, hi);
    }
}

TEST(RandInt, FirstDrawsOfAFreshDialog)
{
    Platform p;
    CKivDlg dlg(p);
    // First outputs of MT19937(5489): 3499211612, 581869302, 3890346734.
    EXPECT_EQ(RandInt(dlg, 1, 100), 82);  // 3499211612 / 2^32 * 100 = 81.47 -> 1 + 81
    EXPECT_EQ(RandInt(dlg, 1, 100), 14);  // 581869302 -> 13.5 -> 14
    EXPECT_EQ(RandInt(dlg, 0, 1), 1);     // 3890346734 -> 1.81 -> 1
}

}  // namespace
