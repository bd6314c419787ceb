// Each unit kind of the shipped campaign, played against grubs of the
// campaign: the behaviour it stands for really happens in the game (its shots
// in one or more directions, its strike, its slowing, its splash, its wall's
// face), and the grubs do not get through.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "field/Panels.h"
#include "game/ImageTable.h"
#include "scenario/pass_game.h"

namespace {

using passgame::Centre;
using passgame::Game;

const std::string kPackIni = std::string(TESMAR_BINARY_DIR) + "/resources/test.ini";

// The text of section [c<code>] of the shipped campaign, up to the next section.
std::string Section(const std::string& ini, int code)
{
    const std::string head = "[c" + std::to_string(code) + "]\n";
    const size_t from = ini.find(head);
    if (from == std::string::npos)
        return "";
    const size_t to = ini.find("\n[", from + head.size());
    return ini.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
}

struct Case {
    int code;
    int shots;    // the most shots or strikes of the unit in play at once
    int victims;  // creatures hurt by its first hit (0: not checked)
    bool slows;   // a grub is paused by its hit
};

struct Seen {
    int shots = 0;
    int firstVictims = 0;
    bool slowed = false;
    bool worried = false;
    bool grubsDead = false;
};

// Two grubs in row 3, the second 40 ticks (0.4 cells) behind the first; the
// unit stands in column 1 of row 3, so that even the longest reach takes the
// first grub only once the second has come in.
Seen Play(const Case& c)
{
    const std::string ini = fixture::ReadFile(kPackIni);
    Game g;
    g.Pictures({c.code, 201});
    g.folder.Picture("gameresource/gameimgs/c_" + std::to_string(c.code) + "_81.png");
    CKivDlg& dlg = g.Open(Section(ini, c.code) + Section(ini, 201) +
                          "[pass1]\ng1=201_20_3_10\ng2=201_40_3_10\nenco=0\n"
                          "[setting]\ngetanimal=_" + std::to_string(c.code) + "\npassnum=1\nscrproc=0\nmoney=1000\n");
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
    int unitId = 0;
    for (const ObjectRecord& o : dlg.m_state.m_objects)
        if (!o.isFree && o.friend_ == 1 && o.code == c.code)
            unitId = o.objectId;
    if (unitId == 0)
        return seen;
    const int worriedImage = FindImage(dlg.m_state, c.code, 81);
    for (int tick = 0; tick < 2400 && !dlg.m_state.m_bLossRunning; ++tick) {
        std::vector<int> hpBefore;
        for (const ObjectRecord& o : dlg.m_state.m_objects)
            hpBefore.push_back(o.code == 201 && !o.isFree ? o.antibeat : -1000);
        g.Ticks(1);
        int shots = 0, grubs = 0, hurt = 0;
        for (size_t i = 0; i < dlg.m_state.m_objects.size(); ++i) {
            const ObjectRecord& o = dlg.m_state.m_objects[i];
            if (o.isFree)
                continue;
            if ((o.code == 10000 || (o.code == 20000 && o.targetId == 99)) && o.ownerId == unitId)
                ++shots;
            if (o.code == 201) {
                ++grubs;
                seen.slowed = seen.slowed || o.pauseMs > 0;
                if (i < hpBefore.size() && hpBefore[i] != -1000 && o.antibeat < hpBefore[i])
                    ++hurt;
            }
            if (o.objectId == unitId && worriedImage > 0 && g.Image(unitId) == worriedImage)
                seen.worried = true;
        }
        seen.shots = std::max(seen.shots, shots);
        if (seen.firstVictims == 0)
            seen.firstVictims = hurt;
        if (grubs == 0 && dlg.m_state.m_curPass.spawns.empty() && tick > 100) {
            seen.grubsDead = true;
            break;
        }
    }
    return seen;
}

TEST(ContentKinds, EachUnitKindOfTheCampaignShowsItsBehaviourAndStopsTheGrubs)
{
    if (!std::filesystem::exists(kPackIni))
        GTEST_SKIP() << "the content pack was not generated";
    const Case cases[] = {
        {3, 1, 0, false},   // pea pod: one pea at a time
        {1, 1, 0, false},   // sprout
        {12, 2, 0, false},  // twin pod: two shots in one direction
        {39, 3, 0, false},  // fan pod: three directions
        {19, 8, 0, false},  // star flower: eight directions, a circle of reach
        {16, 1, 0, false},  // chomper: a melee strike
        {18, 1, 0, true},   // frost pod: its peas pause the grubs
        {20, 1, 2, false},  // burst gourd: a full-cell burst hurts both grubs
        {13, 1, 0, false},  // thorn pod
        {34, 1, 0, false},  // glutton
    };
    for (const Case& c : cases) {
        const Seen seen = Play(c);
        EXPECT_EQ(seen.shots, c.shots) << "kind " << c.code;
        if (c.victims) {
            EXPECT_EQ(seen.firstVictims, c.victims) << "kind " << c.code;
        }
        EXPECT_EQ(seen.slowed, c.slows) << "kind " << c.code;
        EXPECT_TRUE(seen.grubsDead) << "kind " << c.code << " let the grubs through";
    }
}

TEST(ContentKinds, TheStoneWallHasNoWeaponAndLooksWorriedWhenAGrubComes)
{
    if (!std::filesystem::exists(kPackIni))
        GTEST_SKIP() << "the content pack was not generated";
    const Seen seen = Play({8, 0, 0, false});
    EXPECT_EQ(seen.shots, 0);
    EXPECT_TRUE(seen.worried);
    EXPECT_FALSE(seen.grubsDead);
}

}  // namespace
