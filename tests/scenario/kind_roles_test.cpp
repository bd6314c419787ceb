// Kinds that state their role in test.ini: a kind of a code the rules do not
// step walks, fights or stands as a wall once its section says so, and a pack
// without the keys plays as before (a listed code keeps its role, an unlisted
// one stands still).
#include <gtest/gtest.h>

#include <string>

#include "game/ImageTable.h"
#include "scenario/pass_game.h"

namespace {

using passgame::Centre;
using passgame::Game;

const std::string kPackIni = std::string(TESMAR_BINARY_DIR) + "/resources/test.ini";

// Section [c<code>] of the shipped campaign, renamed to [c<as>], with `extra`
// lines added after its header.
std::string SectionAs(int code, int as, const std::string& extra)
{
    const std::string ini = fixture::ReadFile(kPackIni);
    const std::string head = "[c" + std::to_string(code) + "]\n";
    const size_t from = ini.find(head);
    if (from == std::string::npos)
        return "";
    const size_t to = ini.find("\n[", from + head.size());
    const std::string body = ini.substr(from + head.size(), to == std::string::npos ? std::string::npos
                                                                                     : to + 1 - from - head.size());
    return "[c" + std::to_string(as) + "]\n" + extra + body;
}

struct Seen {
    bool placed = false;
    float enemyClosest = 99;  // smallest x1 of the enemy
    float enemyStart = 0;
    bool enemyHurt = false;   // its hit points fell
    bool unitFired = false;   // a shot or strike of the unit was in play
    bool unitWorried = false; // the unit showed its picture 81
    bool unitHurt = false;    // the enemy bit it
};

// One unit placed at cell (1, row 3) before the pass starts, one enemy of the
// pass in the same row, 60 seconds of play.
Seen Play(int unitFrom, int unitCode, const std::string& unitKeys, int enemyFrom, int enemyCode,
          const std::string& enemyKeys)
{
    Game g;
    g.Pictures({unitCode, enemyCode});
    g.folder.Picture("gameresource/gameimgs/c_" + std::to_string(unitCode) + "_81.png");
    CKivDlg& dlg = g.Open(SectionAs(unitFrom, unitCode, unitKeys) + SectionAs(enemyFrom, enemyCode, enemyKeys) +
                          "[pass1]\ng1=" + std::to_string(enemyCode) + "_20_3_6\nenco=0\n[setting]\ngetanimal=_" +
                          std::to_string(unitCode) + "\npassnum=1\nscrproc=0\nmoney=1000\n");
    Panel& panel = dlg.m_state.m_collectionPanel;
    g.Press(Centre(panel.slots[1]));
    g.Ticks(12);
    for (const PanelSlot& s : panel.slots)
        if (s.role == 1) {
            g.Press(Centre(s));
            break;
        }
    g.Press(Centre(dlg.m_state.m_selectionBar.slots[0]));
    g.Move({1.5, 2.5});
    g.Press({1.5, 2.5});
    Seen seen;
    const int worried = FindImage(dlg.m_state, unitCode, 81);
    int unitHp = -1000, enemyHp = -1000;
    for (int tick = 0; tick < 1200 && !dlg.m_state.m_bLossRunning; ++tick) {
        g.Ticks(1);
        for (const ObjectRecord& o : dlg.m_state.m_objects) {
            if (o.isFree)
                continue;
            if (o.code == unitCode && o.friend_ == 1) {
                seen.placed = true;
                if (unitHp != -1000 && o.antibeat < unitHp)
                    seen.unitHurt = true;
                unitHp = o.antibeat;
                seen.unitFired = seen.unitFired || o.liveWeapons > 0;
                seen.unitWorried = seen.unitWorried || (worried != 0 && g.Image(o.objectId) == worried);
            }
            if (o.code == enemyCode && o.friend_ < 0) {
                if (enemyHp == -1000)
                    seen.enemyStart = o.x1;
                else if (o.antibeat < enemyHp)
                    seen.enemyHurt = true;
                enemyHp = o.antibeat;
                seen.enemyClosest = std::min(seen.enemyClosest, o.x1);
            }
        }
    }
    return seen;
}

struct ShooterCase {
    const char* what;
    int unitCode;
    std::string unitKeys;
    int enemyCode;
    std::string enemyKeys;
    bool enemyWalks;
    bool unitFires;
};

// The pack's pea pod (c3) and grub (c201), under their own codes and under
// codes the rules do not list.
TEST(KindRoles, CreatureKeyMakesAnyCodeWalkAndFight)
{
    const ShooterCase cases[] = {
        {"listed codes, no keys", 3, "", 201, "", true, true},
        {"unlisted codes, no keys", 150, "", 300, "", false, false},
        {"unlisted codes, creature=1", 150, "creature=1\n", 300, "creature=1\n", true, true},
        {"unlisted enemy alone", 150, "", 300, "creature=1\n", true, false},
        {"listed unit, creature=0", 3, "creature=0\n", 201, "", true, false},
        {"a bad value is ignored", 150, "creature=yes\n", 300, "creature=2\n", false, false},
    };
    for (const ShooterCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen seen = Play(3, c.unitCode, c.unitKeys, 201, c.enemyCode, c.enemyKeys);
        ASSERT_TRUE(seen.placed);
        EXPECT_EQ(seen.enemyClosest < seen.enemyStart - 0.5f, c.enemyWalks);
        EXPECT_EQ(seen.unitFired, c.unitFires);
        EXPECT_EQ(seen.enemyHurt, c.unitFires);
    }
}

struct WallCase {
    const char* what;
    int unitCode;
    std::string unitKeys;
    bool worried;  // shows picture 81 while the enemy is near
    bool bitten;   // the enemy stops at it and bites
};

// The pack's stone wall (c8, no weapons): a wall by its code below 200; above
// 200 only with wall=1 (and creature=1, to be stepped at all).
TEST(KindRoles, WallKeyStatesTheWallWhateverTheCode)
{
    const WallCase cases[] = {
        {"code 8, no keys", 8, "", true, true},
        {"code 250, creature=1 wall=1", 250, "creature=1\nwall=1\n", true, true},
        {"code 250, creature=1 only", 250, "creature=1\n", false, true},
        {"code 8, wall=0", 8, "wall=0\n", false, true},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen seen = Play(8, c.unitCode, c.unitKeys, 201, 201, "");
        ASSERT_TRUE(seen.placed);
        EXPECT_EQ(seen.unitWorried, c.worried);
        EXPECT_EQ(seen.unitHurt, c.bitten);  // the grub stops at it and bites
    }
}

}  // namespace
