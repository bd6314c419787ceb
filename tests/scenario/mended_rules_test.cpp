// Four rules that once gave plainly wrong results, played through the mouse.
// Each fixture is chosen so that the old fault, named in the test's comment,
// would fail its assertions.
#include <gtest/gtest.h>

#include "field/Panels.h"
#include "scenario/pass_game.h"

namespace {

using passgame::Centre;
using passgame::Game;
using passgame::LiveUnits;

// Unit 3 shoots three shots straight ahead ("1_3": direction 1, three shots);
// the enemy stands still in row 3 with plenty of hit points.
constexpr const char* kShooterIni =
    "[c3]\nfriend=1\ncreatestar=50\ncreatetime=1\nnormal=1_50\nbeataction=1_50\nweapon=10030_50\n"
    "bomb=1_50\nweaponspeed=1\nweapontimeunit=0\nbombtimeunit=0\nattackbnd=10\nbeattimes=100\nbeat=1\n"
    "antibeat=50\nweapondirnum=1_3\n"
    "[c201]\nfriend=-1\nantibeat=100\ntimeunit=0\ndestroy=1_50\nnormal=1_50\n"
    "[pass1]\ng1=201_1_3_8\nenco=0\n"
    "[setting]\ngetanimal=_3\npassnum=1\nscrproc=0\nmoney=200\n";

// Unit 3 costs 50; the enemy comes late, so the field stays quiet.
constexpr const char* kQuietIni =
    "[c3]\nfriend=1\ncreatestar=50\ncreatetime=1\nnormal=1_50\n"
    "[c201]\nfriend=-1\nantibeat=5\ntimeunit=0\ndestroy=1_50\nnormal=1_50\n"
    "[pass1]\ng1=201_2000_3_10\nenco=0\n"
    "[setting]\ngetanimal=_3\npassnum=1\nscrproc=0\nmoney=200\n";

int SlotOfKind(const Panel& p, int32_t kind)
{
    for (size_t i = 0; i < p.slots.size(); ++i)
        if (!p.slots[i].carrier && p.slots[i].kind == kind)
            return static_cast<int>(i);
    return -1;
}

int StartButton(const Panel& p)
{
    for (size_t i = 0; i < p.slots.size(); ++i)
        if (p.slots[i].role == 1)
            return static_cast<int>(i);
    return -1;
}

// Sends card 3 up into the bar and waits for it to land.
void ChooseCardThree(Game& g)
{
    CKivDlg& dlg = g.Dialog();
    const int card = SlotOfKind(dlg.m_state.m_collectionPanel, 3);
    ASSERT_GE(card, 0);
    g.Press(Centre(dlg.m_state.m_collectionPanel.slots[card]));
    g.Ticks(10);
    ASSERT_EQ(dlg.m_state.m_selectionBar.slots[0].kind, 3);
}

// Chooses card 3 and starts the pass.
void StartWithCardThree(Game& g)
{
    ChooseCardThree(g);
    CKivDlg& dlg = g.Dialog();
    g.Press(Centre(dlg.m_state.m_collectionPanel.slots[StartButton(dlg.m_state.m_collectionPanel)]));
    ASSERT_TRUE(dlg.m_state.m_bPlaying);
}

// --- weapondirnum ---------------------------------------------------------

struct ShooterRun {
    std::vector<PairEntry> directions;  // the unit's weapondirnum as read
    int mostShotsAtOnce = 0;            // most shot objects on the field in one tick
    int mostLiveWeapons = 0;
    int attacksMade = 0;                // beattimes spent
};

ShooterRun PlayShooter()
{
    Game g;
    g.Pictures({3, 201});
    CKivDlg& dlg = g.Open(kShooterIni);
    ShooterRun r;
    StartWithCardThree(g);
    g.Press(Centre(dlg.m_state.m_selectionBar.slots[0]));
    g.Move({2.5, 2.5});
    g.Press({2.5, 2.5});
    EXPECT_EQ(LiveUnits(dlg), 1);
    const ObjectRecord& unit = dlg.m_state.m_objects[0];
    r.directions = unit.weapondirnum;
    for (int tick = 0; tick < 60; ++tick) {
        g.Ticks(1);
        int shots = 0;
        for (const ObjectRecord& o : dlg.m_state.m_objects)
            if (o.isFree == 0 && o.code == 10000)
                ++shots;
        r.mostShotsAtOnce = std::max(r.mostShotsAtOnce, shots);
        r.mostLiveWeapons = std::max(r.mostLiveWeapons, dlg.m_state.m_objects[0].liveWeapons);
    }
    r.attacksMade = 100 - dlg.m_state.m_objects[0].beattimes;
    return r;
}

// The fault: "weapondirnum" pairs were read as {value = second piece, extra 0,
// key = first piece}, so "1_3" became direction 3 with no shot, and a firing
// without a shot left the unit locked in its attack: no shot ever flew and the
// unit attacked exactly once.
TEST(MendedRules, WeapondirnumFiresItsShotsAndTheUnitAttacksAgain)
{
    const ShooterRun now = PlayShooter();
    EXPECT_EQ(now.directions, (std::vector<PairEntry>{{1, 3, 0}}));
    EXPECT_EQ(now.mostShotsAtOnce, 3);
    EXPECT_EQ(now.mostLiveWeapons, 3);
    EXPECT_GT(now.attacksMade, 1);  // released by its shots, it attacks again
}

// --- the start button while a card flies back ---------------------------

// The fault: the start button counted the bar's carrier as a card, also while
// it flew the only card back to the collection panel, so the pass started with
// an empty bar, the carrier never landed and the bar stayed busy for good.
TEST(MendedRules, StartIsRefusedWhileTheOnlyCardFliesBack)
{
    Game g;
    g.Pictures({3, 201});
    CKivDlg& dlg = g.Open(kQuietIni);
    Panel& panel = dlg.m_state.m_collectionPanel;
    Panel& bar = dlg.m_state.m_selectionBar;
    ChooseCardThree(g);
    g.Press(Centre(bar.slots[0]));  // give it back: the carrier takes it
    ASSERT_TRUE(IsPanelBusy(bar));
    g.Press(Centre(panel.slots[StartButton(panel)]));

    // Refused like a start with an empty bar: the card lands, its price comes
    // back, and the pass can be started properly later.
    EXPECT_FALSE(dlg.m_state.m_bPlaying);
    EXPECT_TRUE(panel.shown);
    g.Ticks(10);
    EXPECT_FALSE(IsPanelBusy(bar));
    EXPECT_FALSE(panel.slots[SlotOfKind(panel, 3)].locked);
    EXPECT_EQ(dlg.m_state.m_nMoney, 250);
    StartWithCardThree(g);
    EXPECT_FALSE(IsPanelBusy(bar));
}

// --- placing off the field --------------------------------------------------

// The fault: a placement checked only the column, so units could be put on
// "row 6" over the selection bar or below the field; every refused case here
// was placed by it.
TEST(MendedRules, PlacementOutsideTheFiveRowsIsRefused)
{
    struct Case {
        double y;
        bool placed;
        float y1;  // where it stands when placed
    } cases[] = {
        {0.0, true, 0.0f},
        {4.99, true, 4.0f},
        {5.0, false, 0.0f},   // "row 6", over the selection bar
        {5.7, false, 0.0f},
        {-0.5, false, 0.0f},  // below the field, which the fault cut to row 1
        {-1.5, false, 0.0f},  // below the field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("y " + std::to_string(c.y));
        Game g;
        g.Pictures({3, 201});
        CKivDlg& dlg = g.Open(kQuietIni);
        StartWithCardThree(g);
        const PanelSlot& card = dlg.m_state.m_selectionBar.slots[0];
        g.Press(Centre(card));
        ASSERT_TRUE(IsPanelBusy(dlg.m_state.m_selectionBar));
        g.Move({2.5, c.y});
        g.Press({2.5, c.y});
        EXPECT_FALSE(IsPanelBusy(dlg.m_state.m_selectionBar));  // the card is dropped either way
        ASSERT_EQ(LiveUnits(dlg), c.placed ? 1 : 0);
        EXPECT_EQ(dlg.m_state.m_nMoney, c.placed ? 150 : 200);
        EXPECT_EQ(static_cast<bool>(card.locked), c.placed);
        if (c.placed) {
            EXPECT_EQ(dlg.m_state.m_objects[0].y1, c.y1);
        }
        EXPECT_FALSE(dlg.m_state.m_bClickUsed);  // a dropped card never fires the cannon
    }
}

// --- the cannon before the first play tick ----------------------------------

struct CannonRun {
    int ticksFlying = 0;    // ticks the first seed flew before it was spent
    bool spent = false;
    int launchSounds = 0;   // launches after the first (sound 20000/18)
    int32_t money = 0;
};

CannonRun FireBeforeTheFirstTick(bool oldStartAim)
{
    Game g;
    g.Pictures({3, 201});
    g.folder.Picture("gameresource/proc/pao.png");
    g.folder.Picture("gameresource/proc/guazi.png");
    g.folder.Picture("gameresource/proc/guazi1.png");
    g.folder.Picture("gameresource/proc/guazi2.png");
    CKivDlg& dlg = g.Open(kQuietIni);
    if (oldStartAim)
        for (float& v : dlg.m_state.m_cannon.aimStep)
            v = 0;  // the aim the cannon used to start with
    StartWithCardThree(g);
    CannonRun r;
    EXPECT_FALSE(dlg.m_state.m_cannon.placed);  // no play tick yet
    g.Press({-0.5, 0.5});             // fires the first seed
    EXPECT_TRUE(dlg.m_state.m_seed.inFlight);
    for (int tick = 0; tick < 30 && dlg.m_state.m_seed.inFlight; ++tick) {
        g.Ticks(1);
        ++r.ticksFlying;
    }
    r.spent = !dlg.m_state.m_seed.inFlight;
    g.Press({-0.5, 0.5});
    g.Press({-0.5, 0.5});
    int launches = 0;
    for (const auto& call : g.run->Calls("PlaySoundEntry"))
        if (call.args.rfind("20000, 18,", 0) == 0)
            ++launches;
    r.launchSounds = launches;
    r.money = dlg.m_state.m_nMoney;
    return r;
}

TEST(MendedRules, TheCannonStartsAimedAlongItsLane)
{
    // Now: straight along the lane, one unit a tick; the seed leaves the field
    // past x 10 and the next press launches it again.
    const CannonRun now = FireBeforeTheFirstTick(false);
    EXPECT_TRUE(now.spent);
    EXPECT_EQ(now.ticksFlying, 11);
    EXPECT_EQ(now.launchSounds, 1);
    EXPECT_EQ(now.money, 200 - 5 - 5 - 5);

    // The old start aim (0, 0, 0): the seed stands at the cannon for good, and
    // every later press costs 5 and fires nothing.
    const CannonRun before = FireBeforeTheFirstTick(true);
    EXPECT_FALSE(before.spent);
    EXPECT_EQ(before.ticksFlying, 30);
    EXPECT_EQ(before.launchSounds, 0);
    EXPECT_EQ(before.money, 200 - 5 - 5 - 5);
}

}  // namespace
