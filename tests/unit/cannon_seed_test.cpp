// The cannon and its seed: the angle, the aiming zone, the aim at the
// cannon's very centre, the money rules of firing, the flight and its hits.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "app/CKivDlg.h"
#include "field/Cannon.h"
#include "support/Fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The "args" of the trace lines of one operation.
std::vector<std::string> ArgsOf(const fixture::Run& run, const std::string& op)
{
    // Gives one string per traced call, oldest first, so tests can count calls and look at the
    // last one.
    std::vector<std::string> out;
    for (const std::string& line : run.TraceLines({op})) {
        // The 9 is the length of the searched text, so the cut starts just after the bracket and
        // ends before the one that closes the list: [7] gives 7.
        const size_t a = line.find("\"args\": [") + 9;
        out.push_back(line.substr(a, line.find("], \"ret\"") - a));
    }
    return out;
}

// A fresh game with its cannon already made. The members depend on each other in this order: the
// run needs the folder, and the dialog belongs to the run's session. Setting up already leaves one
// SetObjectHidden call in the trace, which is why the aiming tests expect two and look at the
// second.
struct CannonRig {
    fixture::GameFolder folder;
    fixture::Run run{folder};
    CKivDlg& dlg = run.session->Dialog();
    CannonRig() { CannonUpkeep(dlg); }
};

// A negative side makes the object an enemy; the corners are the box that the seed is tested
// against.
ObjectRecord Enemy(float x1, float y1, float x2, float y2, int32_t side = -1)
{
    ObjectRecord o;
    o.friend_ = side;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    return o;
}

// The half turn comes out as -pi, not +pi, and a vector a hair above the negative x axis (y of
// 1e-9) is treated the same way. The first vector has length 10 and the others differ in length
// too, so the result must not depend on length.
TEST(CannonAngle, SignedAngleFromTheXAxis)
{
    struct Case {
        double vx, vy, expected;
    } cases[] = {
        {1, 0, 0}, {0, 1, kPi / 2}, {-1, 0, -kPi}, {0, -1, -kPi / 2},
        {1, 1, kPi / 4}, {-1, -1, -3 * kPi / 4}, {-1, 1, 3 * kPi / 4}, {-1, 1e-9, -kPi}, {5, -5, -kPi / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SignedAngle(10, 0, c.vx, c.vy), c.expected, 1e-9) << c.vx << ", " << c.vy;
}

TEST(CannonAim, StraightUpGivesAQuarterTurnAndAStepOfPointThree)
{
    CannonRig rig;
    // The cannon's centre is (-0.5, 0.5), so this point lies exactly one unit above it. The
    // direction (0, 1) times 0.3 gives the expected step.
    AimCannon(rig.dlg, -0.5f, 1.5f);
    EXPECT_EQ(rig.dlg.m_state.m_cannon.aimAngle, static_cast<float>(kPi / 2));
    EXPECT_EQ(rig.dlg.m_state.m_cannon.aimStep[0], 0.0f);
    EXPECT_EQ(rig.dlg.m_state.m_cannon.aimStep[1], 0.3f);
    EXPECT_EQ(rig.dlg.m_state.m_cannon.aimStep[2], 0.0f);
    const auto hidden = ArgsOf(rig.run, "SetObjectHidden");
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_EQ(hidden[1], std::to_string(rig.dlg.m_state.m_nAimLineObj) + ", false");
}

TEST(CannonAim, AtTheExactCentreTheCannonKeepsItsAim)
{
    CannonRig rig;
    AimCannon(rig.dlg, 0.5f, 0.5f);   // straight right: angle 0
    AimCannon(rig.dlg, -0.5f, 1.0f);  // straight up
    const float up = rig.dlg.m_state.m_cannon.aimAngle;
    const float vx = rig.dlg.m_state.m_cannon.aimStep[0], vy = rig.dlg.m_state.m_cannon.aimStep[1];
    // From the centre to itself there is no direction to take an angle from, so the angle and step
    // of the previous aim must survive. Aiming right and then up beforehand makes the kept values
    // differ from those of the first aim.
    AimCannon(rig.dlg, -0.5f, 0.5f);  // the centre itself
    EXPECT_EQ(rig.dlg.m_state.m_cannon.aimAngle, up);
    EXPECT_EQ(rig.dlg.m_state.m_cannon.aimStep[0], vx);
    EXPECT_EQ(rig.dlg.m_state.m_cannon.aimStep[1], vy);
    const auto turns = ArgsOf(rig.run, "RotateObject");
    ASSERT_EQ(turns.size(), 3u);
    // The turn at the centre is by nothing; no angle is ever undefined.
    EXPECT_EQ(turns[2], std::to_string(rig.dlg.m_state.m_cannon.objectId) + ", -0.5, 0.5, 2, 0, 0, 1, 0");
    for (const std::string& line : rig.run.TraceLines({"RotateObject", "SetLineEnds"}))
        EXPECT_EQ(line.find("null,"), std::string::npos) << line;
}

// The zone is -1 < x < 1 and 0 < y < 2 with its edges left out. Inside it the aim line is shown
// and the cannon turned once; outside, the line is hidden and the cannon stays as it is.
TEST(CannonAim, TheZoneIsOpen)
{
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {
        {-1, 1, false}, {1, 1, false}, {0, 0, false}, {0, 2, false},
        {-0.999f, 1, true}, {0.999f, 1.999f, true}, {0, 0.001f, true}, {3, 1, false},
    };
    for (const Case& c : cases) {
        // A new rig for each case, because the counts below are of all calls since the game
        // started.
        CannonRig rig;
        AimCannon(rig.dlg, c.x, c.y);
        const auto hidden = ArgsOf(rig.run, "SetObjectHidden");
        ASSERT_EQ(hidden.size(), 2u);
        EXPECT_EQ(hidden[1], std::to_string(rig.dlg.m_state.m_nAimLineObj) + (c.inside ? ", false" : ", true"))
            << c.x << ", " << c.y;
        EXPECT_EQ(ArgsOf(rig.run, "RotateObject").size(), c.inside ? 1u : 0u);
    }
}

// A shot costs 5, or whatever is left when there is less: 3 becomes 0. With money and a seed still
// in flight, the price is taken but the seed keeps its course; with no money it is relaunched
// without charge.
TEST(CannonFire, MoneyRules)
{
    enum Seed { None, Resting, Flying };
    struct Case {
        Seed seed;
        int32_t money, moneyAfter;
        bool jingle, launched;
    } cases[] = {
        {None, 500, 495, false, true},   // the first shot has no launch sound
        {None, 3, 0, false, true},
        {None, 0, 0, false, true},
        {Resting, 500, 495, true, true},
        {Resting, 3, 0, true, true},
        {Resting, 0, 0, false, true},    // free, silent relaunch
        {Flying, 500, 495, false, false},  // paid for nothing
        {Flying, 0, 0, false, true},     // free relaunch even in flight
    };
    for (const Case& c : cases) {
        CannonRig rig;
        CKivDlg& dlg = rig.dlg;
        AimCannon(dlg, 0.5f, 0.5f);
        if (c.seed != None) {
            FireCannon(dlg);
            dlg.m_state.m_seed.inFlight = c.seed == Flying;
            // A marker position: a launch puts the seed back at 0.25, so finding 4.0 afterwards
            // proves that it was not launched again.
            dlg.m_state.m_seed.cx = 4.0f;
        }
        // Set after the preparing shot, which spends money of its own. The sounds are counted here
        // for the same reason, so that the checks see the second shot alone.
        dlg.m_state.m_nMoney = c.money;
        const size_t sounds = ArgsOf(rig.run, "PlaySoundEntry").size();
        FireCannon(dlg);
        const std::string label = "seed " + std::to_string(c.seed) + " money " + std::to_string(c.money);
        EXPECT_EQ(dlg.m_state.m_nMoney, c.moneyAfter) << label;
        const auto played = ArgsOf(rig.run, "PlaySoundEntry");
        EXPECT_EQ(played.size() - sounds, c.jingle ? 1u : 0u) << label;
        if (c.jingle) {
            EXPECT_EQ(played.back(), "20000, 18, false");
        }
        EXPECT_EQ(dlg.m_state.m_seed.cx, c.launched ? 0.25f : 4.0f) << label;
        // Both flags hold in every case, also when the shot was paid for and nothing was launched.
        EXPECT_TRUE(dlg.m_state.m_seed.inFlight) << label;
        EXPECT_TRUE(dlg.m_state.m_seed.loaded) << label;
        if (c.launched) {
            EXPECT_EQ(dlg.m_state.m_seed.step[0], dlg.m_state.m_cannon.aimStep[0]);
            EXPECT_FLOAT_EQ(dlg.m_state.m_seed.step[0], 0.3f);
        }
    }
}

// The bounds are 0 to 10 across and 0 to 5 up, tested on the position before the move. A seed at x
// 10 therefore still flies and ends at 10.3, while one at 10.01 stops where it is.
TEST(SeedFlight, TheFieldBoundsAreIncluded)
{
    struct Case {
        float cx, cy;
        bool flies;
    } cases[] = {{10, 2, true}, {10.01f, 2, false}, {0, 0, true}, {5, 5, true}, {5, 5.01f, false}, {-0.01f, 1, false}};
    for (const Case& c : cases) {
        CannonRig rig;
        CKivDlg& dlg = rig.dlg;
        AimCannon(dlg, 0.5f, 0.5f);
        FireCannon(dlg);
        dlg.m_state.m_seed.cx = c.cx;
        dlg.m_state.m_seed.cy = c.cy;
        const std::mt19937 before = dlg.m_state.m_rng;
        SeedFlight(dlg);
        EXPECT_EQ(dlg.m_state.m_seed.inFlight, c.flies) << c.cx << ", " << c.cy;
        EXPECT_EQ(dlg.m_state.m_seed.cx, c.flies ? static_cast<float>(c.cx + 0.3f) : c.cx);
        // A move that hits nothing draws once to flicker between its two pictures.
        std::mt19937 reference = before;
        // The generator's whole state is compared, so one draw too many or too few shows even if
        // the picture comes out the same.
        if (c.flies)
            reference.discard(1);
        EXPECT_TRUE(dlg.m_state.m_rng == reference) << c.cx << ", " << c.cy;
    }
}

// A hit takes 10 from antibeat in a signed byte, so it wraps: -125 - 10 = -135, which is stored as
// 121. The enemy's frames are replaced by two of 50 each, and their sum is the pause of 100.
TEST(SeedFlight, AHitHurtsInEightBitsStunsAndHidesTheSeedOneTick)
{
    struct Case {
        int8_t antibeat, after;
    } cases[] = {{5, -5}, {100, 90}, {-125, 121}};
    for (const Case& c : cases) {
        CannonRig rig;
        CKivDlg& dlg = rig.dlg;
        dlg.m_state.m_objects.push_back(Enemy(1, 0, 2, 1));
        dlg.m_state.m_objects[0].antibeat = c.antibeat;
        dlg.m_state.m_objects[0].frames = {{200, 0, 1}};
        AimCannon(dlg, 0.5f, 0.5f);
        FireCannon(dlg);
        // Just left of the enemy's box, which starts at x 1. One step of 0.3 brings the seed to
        // 1.1, inside it.
        dlg.m_state.m_seed.cx = 0.8f;
        const std::mt19937 before = dlg.m_state.m_rng;
        SeedFlight(dlg);
        const ObjectRecord& e = dlg.m_state.m_objects[0];
        EXPECT_EQ(e.antibeat, c.after);
        EXPECT_EQ(e.frames, (PairList{{50, 0, 101}, {50, 0, 102}}));
        EXPECT_EQ(e.pauseMs, 100);
        EXPECT_TRUE(dlg.m_state.m_seed.hiddenAfterHit);
        EXPECT_TRUE(dlg.m_state.m_rng == before);  // a hit draws nothing
        EXPECT_EQ(ArgsOf(rig.run, "PlaySoundEntry").back(), "20000, 1, false");
        EXPECT_EQ(ArgsOf(rig.run, "SetObjectImage").back(),
                  std::to_string(dlg.m_state.m_seed.objectId) + ", " + std::to_string(dlg.m_state.m_seed.hitImage));

        // The tick after the hit is spent on bringing the seed's picture back. It does not move,
        // but it stays in flight and can go on from the same place.
        const float cx = dlg.m_state.m_seed.cx;
        SeedFlight(dlg);
        EXPECT_EQ(dlg.m_state.m_seed.cx, cx);
        EXPECT_FALSE(dlg.m_state.m_seed.hiddenAfterHit);
        EXPECT_TRUE(dlg.m_state.m_seed.inFlight);
        EXPECT_EQ(ArgsOf(rig.run, "SetObjectImage").back(), std::to_string(dlg.m_state.m_seed.objectId) + ", 0");
    }
}

// The result is an index into the objects, or -1 for none. The unit at 0 and the free slot at 1
// cover the same box and are passed over, so the enemy at 2 wins, and its side of -3 counts like
// -1. At (2.5, 2) the larger box at 3 alone holds the point.
TEST(SeedFlight, FindEnemyAtIsInclusiveAndTakesTheFirstLiveEnemy)
{
    CannonRig rig;
    CKivDlg& dlg = rig.dlg;
    dlg.m_state.m_objects.push_back(Enemy(1, 1, 2, 2, 1));   // a unit: not an enemy
    dlg.m_state.m_objects.push_back(Enemy(1, 1, 2, 2));
    dlg.m_state.m_objects.back().isFree = 1;                 // a free slot
    dlg.m_state.m_objects.push_back(Enemy(1, 1, 2, 2, -3));
    dlg.m_state.m_objects.push_back(Enemy(1, 1, 3, 3));
    EXPECT_EQ(FindEnemyAt(dlg.m_state, 1, 1), 2);
    EXPECT_EQ(FindEnemyAt(dlg.m_state, 2, 2), 2);
    EXPECT_EQ(FindEnemyAt(dlg.m_state, 2.5f, 2), 3);
    EXPECT_EQ(FindEnemyAt(dlg.m_state, 0.99f, 1.5f), -1);
    EXPECT_EQ(FindEnemyAt(dlg.m_state, 3, 3.01f), -1);
}

TEST(CannonUpkeep, MakesTheCannonOnceAndShowsItAgainAfterAClear)
{
    CannonRig rig;
    CKivDlg& dlg = rig.dlg;
    EXPECT_TRUE(dlg.m_state.m_cannon.placed);
    EXPECT_EQ(dlg.m_state.m_cannon.cx, -0.5f);
    EXPECT_GT(dlg.m_state.m_nAimLineObj, 0);
    EXPECT_EQ(ArgsOf(rig.run, "AddLine").size(), 1u);
    // A second upkeep must add nothing: the counts stay at one line and one picture.
    CannonUpkeep(dlg);
    EXPECT_EQ(ArgsOf(rig.run, "AddLine").size(), 1u);
    EXPECT_EQ(ArgsOf(rig.run, "AddImageObject").size(), 1u);

    // Stands for a cleared screen. Upkeep then gives the existing object its remembered image
    // again; 7 is set here so that the check can tell it from a default.
    dlg.m_state.m_cannon.shown = false;
    dlg.m_state.m_cannon.image = 7;
    CannonUpkeep(dlg);
    EXPECT_TRUE(dlg.m_state.m_cannon.shown);
    EXPECT_EQ(ArgsOf(rig.run, "SetObjectImage").back(), std::to_string(dlg.m_state.m_cannon.objectId) + ", 7");
}

}  // namespace
