// Fights on the field, tick by tick: shots, explosions, strikes and bites.
#include <gtest/gtest.h>

#include "field/ObjectPool.h"
#include "unit/field_world.h"

using fieldtest::Frames;
using fieldtest::World;

namespace {

using Shown = std::vector<std::pair<int, int32_t>>;

// A shooter at cell (1, 2) and a standing enemy at (5, 2) with 5 hit points:
// two shots of beat 3 kill it.
TEST(FieldBattleShooter, TwoShotsExplodeAndKillTheEnemy)
{
    World w;
    ObjectRecord& u = w.Kind(3);
    u.antibeat = 10, u.beat = 3, u.beattimes = 100, u.attackbnd = 10;
    u.weaponspeed = 1, u.weapontimeunit = 0, u.bombtimeunit = 100, u.weaponzvalue = 1;
    u.weapon = Frames({{50, 0, 10001}});
    u.bomb = Frames({{50, 0, 1}, {50, 0, 2}});
    u.beataction = Frames({{50, 0, 5}});
    u.normal = Frames({{50, 0, 1}});
    u.weapondirnum = Frames({{1, 1, 0}});
    ObjectRecord& e = w.Kind(201);
    e.antibeat = 5, e.bombtimeunit = 999;
    e.normal = Frames({{50, 0, 1}});
    e.destroy = Frames({{50, 0, 7}, {50, 0, 8}});
    const int32_t flight = w.Image(10000, 10001);
    const int32_t bomb1 = w.Image(20000, 1), bomb2 = w.Image(20000, 2);
    const int32_t death7 = w.Image(20000, 7), death8 = w.Image(20000, 8);
    w.d().m_state.m_passes.push_back(PassRecord{});  // nothing left to spawn

    const int unit = w.Place(3, 1, 2, 1);
    const int enemy = w.Place(201, 5, 2, -1);
    const int32_t enemyId = w.at(enemy).objectId;

    std::vector<int> hp, seq;
    int32_t firstShotId = 0;
    for (int t = 1; t <= 18; ++t) {
        w.Tick();
        hp.push_back(w.at(enemy).antibeat);
        seq.push_back(w.d().m_state.m_nSeqStep);
        if (t == 1) {
            EXPECT_EQ(w.at(unit).attackState, 1);
            EXPECT_EQ(w.pool().size(), 2u);
        }
        if (t == 2) {
            // Fired and stepped in the same pass: made at x 1.2..1.8, moved by 1.
            ASSERT_EQ(w.pool().size(), 3u);
            EXPECT_EQ(w.at(2).code, 10000);
            EXPECT_FLOAT_EQ(w.at(2).cx, 2.5f);
            EXPECT_EQ(w.at(unit).liveWeapons, 1);
            firstShotId = w.at(2).objectId;
        }
        if (t == 5) {
            EXPECT_EQ(w.at(2).code, 20000);  // cx 5.5 met the enemy: explosion
            EXPECT_EQ(w.at(2).timeunit, 100);
        }
        if (t == 9) {
            EXPECT_EQ(w.at(2).isFree, 1);
            EXPECT_EQ(w.at(unit).attackState, 0);
        }
        if (t == 11) {
            EXPECT_EQ(w.pool().size(), 3u);  // the second shot takes the freed slot
            EXPECT_EQ(w.at(2).objectId, firstShotId);
            EXPECT_EQ(w.at(2).code, 10000);
        }
        if (t == 14) {
            EXPECT_EQ(w.at(enemy).code, 20000);
            EXPECT_EQ(w.at(enemy).timeunit, 100);  // the shot's bombtimeunit, not its own 999
        }
    }
    EXPECT_EQ(hp, (std::vector<int>{5, 5, 5, 5, 2, 2, 2, 2, 2, 2, 2, 2, 2, -1, -1, -1, -1, -1}));
    EXPECT_EQ(seq, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(w.ImagesShown(firstShotId),
              (Shown{{3, flight}, {8, bomb2}, {9, bomb1}, {9, 0}, {12, flight}, {17, bomb2}, {18, bomb1}, {18, 0}}));
    EXPECT_EQ(w.ImagesShown(enemyId), (Shown{{17, death8}, {18, death7}, {18, 0}}));
    EXPECT_EQ(w.at(enemy).isFree, 1);
    EXPECT_EQ(w.d().m_state.m_rng, World::Advanced(2));  // one draw per attack start
}

// A melee unit at cell (1, 0): its strike covers x 1.5 to 3.5 and plays
// frames of 100, 50 and 50 ms, hitting as each one ends.
TEST(FieldBattleMelee, StrikeHitsOncePerFinishedFrame)
{
    World w;
    ObjectRecord& u = w.Kind(8);
    u.antibeat = 10, u.beat = 2, u.beattimes = 10, u.attackbnd = 2, u.weaponspeed = 0, u.weaponzvalue = 1;
    u.weapon = Frames({{50, 0, 21}, {50, 0, 22}, {100, 0, 23}});
    u.beataction = Frames({{50, 0, 5}});
    u.normal = Frames({{50, 0, 1}});
    u.weapondirnum = Frames({{1, 1, 0}});
    ObjectRecord& e = w.Kind(202);
    e.antibeat = 20;
    e.normal = Frames({{50, 0, 1}});
    ObjectRecord& one = w.Kind(1);
    one.antibeat = 10, one.bombtimeunit = 50;
    const int32_t f21 = w.Image(20000, 21), f22 = w.Image(20000, 22), f23 = w.Image(20000, 23);

    w.Place(8, 1, 0, 1);
    const int enemy = w.Place(202, 3, 0, -1);          // centre 3.5: on the strike's edge
    const int codeOne = w.Place(1, 2.5f, 0, -1);       // a strike hurts code 1
    const int past = w.Place(202, 3.01f, 0, -1);       // centre 3.51: outside
    const int otherLane = w.Place(202, 3, 1, -1);

    std::vector<int> hp, hpOne;
    int32_t strikeId = 0;
    for (int t = 1; t <= 11; ++t) {
        w.Tick();
        hp.push_back(w.at(enemy).antibeat);
        hpOne.push_back(w.at(codeOne).antibeat);
        if (t == 2) {
            ASSERT_EQ(w.pool().size(), 6u);
            EXPECT_EQ(w.at(5).targetId, 99);
            strikeId = w.at(5).objectId;
        }
        if (t == 10) {
            EXPECT_EQ(w.at(codeOne).code, 1);  // at -2 now, but dies only at its own step
        }
    }
    EXPECT_EQ(hp, (std::vector<int>{20, 20, 18, 16, 14, 14, 14, 12, 10, 8, 8}));
    EXPECT_EQ(hpOne, (std::vector<int>{10, 10, 8, 6, 4, 4, 4, 2, 0, -2, -2}));
    EXPECT_EQ(w.at(codeOne).code, 20000);
    EXPECT_EQ(w.at(codeOne).timeunit, 50);  // its own bombtimeunit
    EXPECT_EQ(w.at(past).antibeat, 20);
    EXPECT_EQ(w.at(otherLane).antibeat, 20);
    EXPECT_EQ(w.ImagesShown(strikeId), (Shown{{2, f23}, {3, f23}, {4, f22}, {5, f21}, {5, 0},
                                              {7, f23}, {8, f23}, {9, f22}, {10, f21}, {10, 0}}));
    EXPECT_EQ(w.d().m_state.m_rng, World::Advanced(3));  // attacks began at ticks 1, 6 and 11
}

// An enemy walks at 0.25 per finished frame into a weaponless unit with 3
// hit points, stops 0.75 from it and bites once per run of its two attack
// frames.
TEST(FieldBattleBite, BlockedEnemyBitesItsBlockerToDeath)
{
    World w;
    ObjectRecord& u = w.Kind(12);
    u.antibeat = 3;
    u.normal = Frames({{50, 0, 1}});
    u.destroy = Frames({{50, 0, 9}});
    u.bombtimeunit = 400;
    ObjectRecord& e = w.Kind(201);
    e.movetype = 1, e.speed = 0.25f, e.vector[0] = -1, e.beat = 1, e.antibeat = 10, e.bombtimeunit = 0;
    e.normal = Frames({{50, 0, 1}});
    e.beataction = Frames({{50, 0, 5}, {50, 0, 6}});
    const int32_t dead = w.Image(20000, 9);

    const int unit = w.Place(12, 2, 0, 1);
    const int enemy = w.Place(201, 4, 0, -1);
    const int32_t unitId = w.at(unit).objectId;

    std::vector<float> cx;
    std::vector<int> unitHp, target;
    for (int t = 1; t <= 22; ++t) {
        w.Tick();
        cx.push_back(w.at(enemy).cx);
        unitHp.push_back(w.at(unit).antibeat);
        target.push_back(w.at(enemy).targetId == unitId ? 1 : 0);
        if (t == 19) {
            EXPECT_EQ(w.at(unit).code, 20000);  // a bite kills at 0
            EXPECT_EQ(w.at(unit).timeunit, 0);  // the biter's bombtimeunit
        }
    }
    EXPECT_EQ(cx, (std::vector<float>{4.5f, 4.25f, 4.25f, 4, 4, 3.75f, 3.75f, 3.5f, 3.5f, 3.25f, 3.25f,
                                      3.25f, 3.25f, 3.25f, 3.25f, 3.25f, 3.25f, 3.25f, 3.25f, 3, 2.75f, 2.75f}));
    EXPECT_EQ(unitHp, (std::vector<int>{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(target, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(w.ImagesShown(unitId), (Shown{{20, dead}, {20, 0}}));
    EXPECT_EQ(w.at(unit).isFree, 1);
    EXPECT_EQ(w.at(enemy).antibeat, 10);
}

// One full-size shot of beat 2 with beatslow 150 explodes over four enemies
// next to the shooter.
TEST(FieldBattleSplash, CodeOneSparedAndNoBeatStyleOverTheShooter)
{
    World w;
    ObjectRecord& u = w.Kind(3);
    u.antibeat = 10, u.beat = 2, u.beatslow = 150, u.beattimes = 1, u.attackbnd = 5;
    u.weaponspeed = 1, u.bombtimeunit = 100, u.weaponzvalue = 1;
    u.weapon = Frames({{50, 0, 10030}});
    u.bomb = Frames({{50, 0, 1}});
    u.beatstyle = Frames({{50, 0, 61}, {50, 0, 62}});
    u.beataction = Frames({{50, 0, 5}});
    u.weapondirnum = Frames({{1, 1, 0}});
    ObjectRecord& e = w.Kind(202);
    e.antibeat = 10, e.timeunit = 100000;  // they stand and wait
    e.normal = Frames({{50, 0, 1}});
    ObjectRecord& one = w.Kind(1);
    one.antibeat = 10, one.timeunit = 100000;
    w.Image(202, 61);  // the enemies have a picture for key 61 only

    const int shooter = w.Place(3, 1, 1, 1);               // x 1..2, y 1..2
    const int touching = w.Place(202, 2, 1, -1);           // x 2..3: touches the shooter, is hit first
    const int clear = w.Place(202, 2.5f, 1.5f, -1);        // under the explosion, apart from the shooter
    const int codeOne = w.Place(1, 2, 1, -1);              // spared
    const int edge = w.Place(202, 3, 1, -1);               // x1 3 is past the splash's 2.9999
    const int paused = w.Place(202, 2.5f, 1.5f, -1);
    w.at(paused).pauseMs = 50;
    w.at(clear).frames = Frames({{50, 0, 1}});
    w.at(touching).frames = Frames({{50, 0, 1}});

    w.Tick();  // the attack begins
    w.Tick();  // the shot is made over x 1..2, moves to 2..3 and explodes on `touching`
    const int shot = static_cast<int>(w.pool().size()) - 1;
    EXPECT_EQ(w.at(shot).code, 20000);
    EXPECT_EQ(w.at(shot).frames, Frames({{50, 0, 1}}));

    EXPECT_EQ(w.at(touching).antibeat, 8);
    EXPECT_EQ(w.at(touching).pauseMs, 150);
    EXPECT_EQ(w.at(touching).frames, Frames({{50, 0, 1}}));  // overlaps the shooter: frames kept
    EXPECT_TRUE(w.at(touching).beatstyle.empty());

    EXPECT_EQ(w.at(clear).antibeat, 8);
    EXPECT_EQ(w.at(clear).pauseMs, 150);
    EXPECT_EQ(w.at(clear).frames, Frames({{50, 0, 61}, {50, 0, 0}}));
    EXPECT_EQ(w.at(clear).beatstyle, Frames({{50, 0, 1}}));  // a copy of the explosion's frames

    EXPECT_EQ(w.at(paused).antibeat, 8);
    EXPECT_EQ(w.at(paused).pauseMs, 50);  // a running pause is not renewed

    EXPECT_EQ(w.at(codeOne).antibeat, 10);
    EXPECT_EQ(w.at(edge).antibeat, 10);
    EXPECT_EQ(w.at(shooter).antibeat, 10);
}

TEST(FieldBattleSplash, NoBeatStyleWhenTheShooterIsDead)
{
    World w;
    ObjectRecord& u = w.Kind(3);
    u.antibeat = 10, u.beat = 2, u.beatslow = 150, u.beattimes = 1, u.attackbnd = 5;
    u.weaponspeed = 1, u.weaponzvalue = 1, u.bombtimeunit = 100;
    u.weapon = Frames({{50, 0, 10030}});
    u.bomb = Frames({{50, 0, 1}});
    u.beatstyle = Frames({{50, 0, 61}});
    u.beataction = Frames({{50, 0, 5}});
    u.weapondirnum = Frames({{1, 1, 0}});
    ObjectRecord& e = w.Kind(202);
    e.antibeat = 10, e.timeunit = 100000;
    const int shooter = w.Place(3, 1, 1, 1);
    w.Place(202, 6, 1, -1);  // the target, far enough for the shot to fly
    w.Tick();
    w.Tick();
    ASSERT_EQ(w.pool().size(), 3u);
    w.at(shooter).code = 20000;  // the shooter dies while its shot flies
    w.at(shooter).timeunit = 100000;
    for (int t = 3; t <= 6; ++t)  // centre 2.5 at tick 2, 6.5 at tick 6
        w.Tick();
    EXPECT_EQ(w.at(2).code, 20000);
    EXPECT_EQ(w.at(1).antibeat, 8);
    EXPECT_EQ(w.at(1).pauseMs, 150);
    EXPECT_TRUE(w.at(1).frames.empty());
    EXPECT_TRUE(w.at(1).beatstyle.empty());
}

}  // namespace
