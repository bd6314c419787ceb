#include <gtest/gtest.h>

#include "data/SeenKinds.h"
#include "data/TestIni.h"
#include "fixtures/data/DataWorld.h"
#include "game/Almanac.h"
#include "game/KindFigures.h"

namespace {

using datatest::DataWorld;

// A small pack: three units (one a wall, one never owned) and two enemies,
// the second sent only by the second pass.
constexpr const char* kPack =
    "[setting]\ngetanimal=_8_3\n"
    "[c3]\nantibeat=60\nbeat=11\nattackbnd=9\nweapon=1_100\nweaponspeed=0.3\nweapondirnum=1_2_2_1\n"
    "beattimes=40\neatstar=25\ncreatestar=50\ncreatetime=5\n"
    "[c8]\nantibeat=200\nattackbnd=1\nbeattimes=1\neatstar=0\ncreatestar=75\ncreatetime=20\n"
    "[c16]\nantibeat=90\nbeat=8\nattackbnd=2\nweapon=1_100\nweaponspeed=0\nbeattimes=25\neatstar=30\n"
    "[c201]\nmovetype=1\nvector=-1_0_0\nspeed=0.025\nantibeat=60\nbeat=12\nnormal=1_100_2_100_3_100_4_100\n"
    "beataction=6_400\n"
    "[c202]\nmovetype=1\nvector=-1_0_0\nspeed=0.5\nantibeat=127\nbeat=15\nnormal=1_0_2_75\nbeataction=6_400\n"
    "[c201]\nantibeat=1\n"
    "[pass1]\ng1=201_200_2_10\ng2=201_99_5_10\n"
    "[pass2]\ng1=201_10_1_10\ng2=202_10_1_10\n";

std::vector<AlmanacEntry> Entries(const std::vector<int32_t>& seen)
{
    DataWorld w;
    w.Write("test.ini", kPack);
    LoadTestIni(*w.dlg, w.dlg->m_state.m_strIniPath);
    w.dlg->m_state.m_obtained = {0, 8, 3};
    return AlmanacEntries(w.dlg->m_state, seen);
}

TEST(Almanac, ListsOwnedUnitsThenTheRestThenEnemiesInTheOrderPassesSendThem)
{
    const std::vector<AlmanacEntry> entries = Entries({202});
    const struct { int32_t code; bool enemy, met; } expected[] = {
        {8, false, true}, {3, false, true}, {16, false, false}, {201, true, false}, {202, true, true},
    };
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].code, expected[i].code) << i;
        EXPECT_EQ(entries[i].enemy, expected[i].enemy) << i;
        EXPECT_EQ(entries[i].met, expected[i].met) << i;
    }
}

TEST(Almanac, FiguresComeFromTheFirstSectionOfAKind)
{
    const std::vector<AlmanacEntry> entries = Entries({});
    auto of = [&](int32_t code) {
        for (const AlmanacEntry& e : entries)
            if (e.code == code)
                return e.figures;
        ADD_FAILURE() << "no entry for " << code;
        return KindFigures{};
    };
    const KindFigures pod = of(3);
    EXPECT_EQ(pod.price, 50);
    EXPECT_EQ(pod.coolDownSeconds, 5);
    EXPECT_EQ(pod.hitPoints, 60);
    EXPECT_EQ(pod.damage, 11);
    EXPECT_EQ(pod.hitsPerAttack, 3);  // two shots one way, one the other
    EXPECT_EQ(pod.reach, 9);
    EXPECT_EQ(pod.shots, 40);
    EXPECT_EQ(pod.feedPrice, 25);
    EXPECT_TRUE(pod.attacks);
    EXPECT_FALSE(pod.walks);

    const KindFigures wall = of(8);
    EXPECT_EQ(wall.price, 75);
    EXPECT_EQ(wall.hitPoints, -56);  // 200 in the 8-bit field, as the rules hold it
    EXPECT_FALSE(wall.attacks);
    EXPECT_EQ(wall.feedPrice, 0);

    const KindFigures chomper = of(16);
    EXPECT_EQ(chomper.hitsPerAttack, 1);  // a strike
    EXPECT_EQ(chomper.price, 60);         // the price a kind gets without one
    EXPECT_EQ(chomper.coolDownSeconds, 3);

    // Four frames of 100 ms take two ticks each, and a ninth tick starts the
    // walk again: 0.45 s for four steps of 0.025.
    const KindFigures grub = of(201);
    EXPECT_TRUE(grub.walks);
    EXPECT_EQ(grub.hitPoints, 60);
    EXPECT_EQ(grub.damage, 12);
    EXPECT_NEAR(grub.secondsPerCell, 0.45 / 0.1, 1e-6);
    // A frame of 0 ms still holds its tick, one of 75 ms two: with the tick
    // that starts the walk again, 0.2 s for two steps of 0.5.
    EXPECT_NEAR(of(202).secondsPerCell, 0.2, 1e-6);
}

TEST(Almanac, WalkersThatNeverGetAnywhereHaveNoPace)
{
    ObjectRecord k;
    k.movetype = 1;
    k.normal = {{100, 0, 1}};
    k.speed = 0.5f;
    EXPECT_EQ(FiguresOf(k).secondsPerCell, 0);  // no direction
    k.vector[0] = -1;
    EXPECT_NEAR(FiguresOf(k).secondsPerCell, 0.3, 1e-6);  // three ticks a step of half a cell
    k.speed = -0.5f;
    EXPECT_EQ(FiguresOf(k).secondsPerCell, 0);  // walking away
    k.speed = 0.5f;
    k.normal.clear();
    EXPECT_EQ(FiguresOf(k).secondsPerCell, 0);
}

TEST(Almanac, EnemiesOnTheFieldAreNotedOnce)
{
    GameState s;
    auto put = [&](int32_t code, int32_t side, uint8_t isFree) {
        ObjectRecord o;
        o.code = code, o.friend_ = side, o.isFree = isFree;
        s.m_objects.push_back(o);
    };
    put(3, 1, 0);        // a unit
    put(201, -1, 0);
    put(202, -1, 1);     // a free slot remembers its last code
    put(10000, -1, 0);   // an enemy's shot
    put(201, -1, 0);
    std::vector<int32_t> seen{45};
    EXPECT_TRUE(NoteSeenEnemies(s, seen));
    EXPECT_EQ(seen, (std::vector<int32_t>{45, 201}));
    EXPECT_FALSE(NoteSeenEnemies(s, seen));
}

TEST(Almanac, SeenEnemiesAreKeptInTheProgressSection)
{
    const struct { const char* file; std::vector<int32_t> codes; } cases[] = {
        {"[setting]\ngetanimal=_3\n", {}},
        {"[progress]\nseen=\n", {}},
        {"[progress]\nseen=201_202\n", {201, 202}},
        {"[progress]\nseen=201_x_-4_201_45\n", {201, 45}},
    };
    for (const auto& c : cases) {
        DataWorld w;
        w.Write("test.ini", c.file);
        EXPECT_EQ(ReadSeenEnemies(w.ini, ".\\test.ini"), c.codes) << c.file;
    }
    DataWorld w;
    w.Write("test.ini", "[setting]\ngetanimal=_3_1\n");
    ASSERT_TRUE(WriteSeenEnemies(w.ini, ".\\test.ini", {202, 46}));
    EXPECT_EQ(w.Read("test.ini"), "[setting]\ngetanimal=_3_1\n\n[progress]\nseen=202_46\n");
    EXPECT_EQ(ReadSeenEnemies(w.ini, ".\\test.ini"), (std::vector<int32_t>{202, 46}));
}

}  // namespace
