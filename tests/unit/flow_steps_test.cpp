// Edge cases of the flow routines called one at a time: the bonus item's fall
// and placement, the visitor's flight, shake and cancel, and the pass-end
// steps that wait or repeat.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/CKivDlg.h"
#include "field/BonusItem.h"
#include "flow/ResultSequences.h"
#include "flow/Visitor.h"
#include "support/Fixture.h"

namespace {

// Runs single flow routines against the dialog of a full session and checks them one call at a
// time. Each test, or each row of a case table, builds its own Rig, so state, view and trace start
// afresh. A test sets the state fields that select the branch it wants, calls the routine directly
// instead of waiting for timers, then compares the state and the recorded service calls with what
// it expects.
struct Rig {
    // Declaration order matters: members are initialised top to bottom, the run is built from the
    // folder, and dlg refers into the run's session.
    fixture::GameFolder folder;
    fixture::Run run{folder};
    CKivDlg& dlg = run.session->Dialog();
    // Returns, for each traced call of op in order, the raw text between its argument brackets.
    // The 9 is the length of the opening marker. Nothing is parsed, so strings keep their quotes
    // and numbers stay separated by a comma and a space.
    std::vector<std::string> Args(const std::string& op) const
    {
        std::vector<std::string> out;
        for (const std::string& line : run.TraceLines({op})) {
            const size_t a = line.find("\"args\": [") + 9;
            out.push_back(line.substr(a, line.find("], \"ret\"") - a));
        }
        return out;
    }
};

TEST(FlowBonusItem, FallsFortyFourTimesAndEndsUncollectedInTheFortyFifthTick)
{
    Rig rig;
    CKivDlg& dlg = rig.dlg;
    // An item already present would turn the placement below into a no-op.
    dlg.m_state.m_bonusItem.present = false;
    // The column and the row are two draws; the picture sits on a whole
    // cell corner, 0.75 wide, its centre 0.375 in.
    std::mt19937 probe = dlg.m_state.m_rng;
    PlaceBonusItem(dlg);
    const float x = dlg.m_state.m_bonusItem.cx - 0.375f, y = dlg.m_state.m_bonusItem.cy - 0.375f;
    // Generator equality compares the whole engine state, so this fails if the placement takes one
    // draw more or fewer.
    probe.discard(2);
    EXPECT_TRUE(dlg.m_state.m_rng == probe);
    const std::string X = std::to_string(int(x)), Y = std::to_string(int(y));
    // Appending .75 as text works because the corner is a whole number: corner (3, 2) gives "3, 2,
    // 2, 3.75, 2.75, 2, ".
    const std::string rect = X + ", " + Y + ", 2, " + X + ".75, " + Y + ".75, 2, ";
    EXPECT_EQ(rig.Args("AddImageObject").back().substr(0, rect.size()), rect);

    // A second placement while it falls places nothing and draws nothing.
    PlaceBonusItem(dlg);
    EXPECT_TRUE(dlg.m_state.m_rng == probe);
    EXPECT_EQ(rig.Args("AddImageObject").size(), 1u);

    // A fixed height makes the fall countable: 44 moves of 0.1 take the centre from 4.375 to
    // -0.025, the first value below zero, and the tick after that removes the item without moving
    // it.
    dlg.m_state.m_bonusItem.cy = 4.375f;
    int moves = 0;
    for (int tick = 1; tick <= 45; ++tick) {
        const float cy = dlg.m_state.m_bonusItem.cy;
        StepBonusItem(dlg);
        if (dlg.m_state.m_bonusItem.cy != cy)
            ++moves;
        EXPECT_EQ(dlg.m_state.m_bonusItem.present, tick < 45) << tick;
    }
    EXPECT_EQ(moves, 44);
    EXPECT_NEAR(dlg.m_state.m_bonusItem.cy, -0.025f, 1e-4);
    EXPECT_FALSE(dlg.m_state.m_bonusItem.shown);
    EXPECT_EQ(rig.Args("RemoveObject").size(), 1u);
    // One turn goes with each move, so the removing tick does not turn the picture.
    EXPECT_EQ(rig.Args("RotateObject").size(), 44u);
    EXPECT_NEAR(dlg.m_state.m_bonusItem.turned, 0.0f, 0);
}

TEST(FlowBonusItem, OpeningStandsTheItemUprightAgain)
{
    Rig rig;
    CKivDlg& dlg = rig.dlg;
    PlaceBonusItem(dlg);
    for (int i = 0; i < 3; ++i)
        StepBonusItem(dlg);
    // Kept now because the opening sets the field back to zero; three falling ticks have added up
    // to about 1.309.
    const float turned = dlg.m_state.m_bonusItem.turned;
    EXPECT_NEAR(turned, 3 * 0.4363323129985824, 1e-6);
    dlg.m_state.m_bonusItem.phase = 1;
    for (int i = 0; i < 14; ++i)
        StepBonusItem(dlg);
    EXPECT_EQ(dlg.m_state.m_bonusItem.phase, 6);
    EXPECT_EQ(dlg.m_state.m_bonusItem.turned, 0.0f);
    const std::vector<std::string> turns = rig.Args("RotateObject");
    // Three turns from the fall plus a single one that undoes them; the other opening ticks turn
    // nothing.
    ASSERT_EQ(turns.size(), 4u);
    char back[32];
    // Nine significant digits identify a float uniquely, and the text has to match the trace's
    // digits exactly.
    std::snprintf(back, sizeof back, "%.9g", -turned);
    EXPECT_NE(turns.back().find(std::string(", 0, 0, 1, ") + back), std::string::npos) << turns.back();
}

TEST(FlowVisitor, FlightShakesOnPhaseOneAndBackOnPhaseTwo)
{
    Rig rig;
    CKivDlg& dlg = rig.dlg;
    dlg.m_state.m_nVisitorObj = dlg.m_ctrlDraw.AddImageObject(5, 1, 4, 7, 3, 4, 0);
    dlg.m_state.m_nVisitorPhase = 1;
    // The same rectangle as the picture added above: x from 5 to 7, y from 1 to 3.
    dlg.m_state.m_fVisitorX1 = 5.0f, dlg.m_state.m_fVisitorX2 = 7.0f, dlg.m_state.m_fVisitorY1 = 1.0f, dlg.m_state.m_fVisitorY2 = 3.0f;
    std::vector<int> phases, shakes;
    int ticks = 0;
    // The limit of 100 ends the loop if the flight never returns to phase 0.
    while (dlg.m_state.m_nVisitorPhase != 0 && ticks < 100) {
        VisitorTick(dlg);
        ++ticks;
        phases.push_back(dlg.m_state.m_nVisitorPhase);
        shakes.push_back(dlg.m_ctrlDraw.Scene().panY);
    }
    EXPECT_EQ(ticks, 51);
    // Phases are noted after the tick, so the tick that ran in phase 1 is listed as 2, next to its
    // shift of -2.
    EXPECT_EQ((std::vector<int>(phases.begin(), phases.begin() + 5)), (std::vector<int>{2, 3, 4, 1, 2}));
    EXPECT_EQ((std::vector<int>(shakes.begin(), shakes.begin() + 5)), (std::vector<int>{-2, 0, 0, 0, -2}));
    EXPECT_EQ(dlg.m_ctrlDraw.Scene().panY, 0);
    EXPECT_EQ(dlg.m_state.m_fVisitorY1, 1.0f);
    EXPECT_EQ(dlg.m_state.m_fVisitorY2, 3.0f);
    // Phase 1 runs in ticks 1, 5, 9 and so on up to 49, which makes 13; the flight ends two ticks
    // later.
    EXPECT_EQ(rig.Args("PlaySoundEntry").size(), 13u);  // the wing beat on every phase 1
}

TEST(FlowVisitor, CancelUndoesOnlyAShiftedView)
{
    struct Case {
        int32_t sign;
        int panAfter;
    } cases[] = {{-1, 0}, {1, -2}, {0, -2}};
    for (const Case& c : cases) {
        Rig rig;
        CKivDlg& dlg = rig.dlg;
        dlg.m_state.m_nVisitorObj = dlg.m_ctrlDraw.AddImageObject(5, 1, 4, 7, 3, 4, 3);
        dlg.m_state.m_nVisitorPhase = 2;
        dlg.m_state.m_nShakeSign = c.sign;
        dlg.m_state.m_bVisitorCursor = true;
        // The view stands shifted by -2; only a shake sign of -1 says the
        // visitor did it, so only then is it shifted back.
        dlg.m_ctrlDraw.PanView(0, -2);
        CancelVisitor(dlg);
        EXPECT_EQ(dlg.m_ctrlDraw.Scene().panY, c.panAfter) << c.sign;
        // Only the -1 is used up by the cancel; 0 and 1 stay as they were.
        EXPECT_EQ(dlg.m_state.m_nShakeSign, c.sign < 0 ? 0 : c.sign);
        EXPECT_EQ(dlg.m_state.m_nVisitorPhase, 0);
        EXPECT_FALSE(dlg.m_state.m_bVisitorCursor);
        // The trace doubles each backslash and the C++ literal doubles it again, so four here
        // stand for one in the path.
        EXPECT_EQ(rig.Args("SetCursorFile").back(), "\".\\\\gameresource\\\\cur\\\\cursor3.cur\"");
        EXPECT_EQ(rig.Args("StopSoundEntry").back(), "14");
    }
}

TEST(FlowPassEndStep, AboveSixteenOnlyWaitsAndSixteenRepeatsWithoutPanels)
{
    Rig rig;
    CKivDlg& dlg = rig.dlg;
    dlg.m_state.m_nSeqStep = 17;
    // Counts calls of every kind, so the comparison below shows that waiting makes no traced call
    // at all.
    const size_t before = rig.run.TraceLines().size();
    EXPECT_EQ(PassEndStep(dlg), 300);
    EXPECT_EQ(dlg.m_state.m_nSeqStep, 17);
    EXPECT_EQ(rig.run.TraceLines().size(), before);

    dlg.m_state.m_nSeqStep = 16;
    dlg.m_state.m_bPlaying = true;
    // The repeat at step 16 is expected only while the panel has no slots, so the test stops here
    // if that does not hold.
    ASSERT_TRUE(dlg.m_state.m_collectionPanel.slots.empty());
    EXPECT_EQ(PassEndStep(dlg), 300);
    EXPECT_EQ(dlg.m_state.m_nSeqStep, 16);
    // Tells step 16 apart from the pure wait above: it returns the same 300 and keeps its step,
    // but play is switched off.
    EXPECT_FALSE(dlg.m_state.m_bPlaying);
}

TEST(FlowPassEndStep, AFailedScrprocWriteAfterTheLastPassSaysSoAndGoesOn)
{
    Rig rig;
    CKivDlg& dlg = rig.dlg;
    // One pass with number 1 makes the current pass the last one.
    dlg.m_state.m_passes.resize(1);
    dlg.m_state.m_nPassNum = 1;
    dlg.m_state.m_nSeqStep = 1;
    dlg.m_state.m_strIniPath = rig.folder.resources() + "/no/such/folder/test.ini";
    // A plain file takes the name of the first missing folder, so the path cannot be made to work
    // even by creating folders.
    fixture::WriteFile(rig.folder.resources() + "/no", "a file where a folder should be");
    PassEndStep(dlg);
    EXPECT_EQ(rig.Args("MessageBox"), std::vector<std::string>{"\"失败\""});
    EXPECT_TRUE(dlg.m_state.m_bFinaleRunning);
    EXPECT_TRUE(rig.run.session->Timers().IsRunning(3));
    // The step number stays at 1; what goes on is the finale, with timer 3 running.
    EXPECT_EQ(dlg.m_state.m_nSeqStep, 1);
}

TEST(FlowPassEndStep, PendingRewardIsRecordedOnlyBetweenStepOneAndStepEleven)
{
    // recorded is the flag before the call, records whether a write is expected. Step 11 appears
    // with both flag values to show that a set flag alone prevents the write.
    struct Case {
        int step;
        bool recorded;
        bool records;
    } cases[] = {{1, false, false}, {2, false, true}, {11, false, true}, {11, true, false}, {12, true, false}, {0, false, false}};
    for (const Case& c : cases) {
        Rig rig;
        CKivDlg& dlg = rig.dlg;
        dlg.m_state.m_strIniPath = rig.folder.resources() + "/test.ini";
        dlg.m_state.m_passes.resize(2);
        // With the pass number at 2 the reward comes from the first entry, the pass just finished,
        // and is stored with a leading underscore as "_33".
        dlg.m_state.m_passes[0].enco = 33;
        dlg.m_state.m_nPassNum = 2;
        dlg.m_state.m_nSeqStep = c.step;
        dlg.m_state.m_bRewardRecorded = c.recorded;
        RecordPendingReward(dlg);
        const std::string getanimal =
            dlg.platform().ini->GetString(dlg.m_state.m_strIniPath, "setting", "getanimal", "");
        EXPECT_EQ(getanimal, c.records ? "_33" : "") << "step " << c.step;
    }
}

TEST(FlowMoney, RewardsAddAsTheyStandButNeverWrapPastTheLargestAmount)
{
    // Each earner, run from a state where it pays once: a bonus pulse (10),
    // a won pass that is not the last (500) and the finale's end (1000).
    enum Earner { Pulse, PassWon, Finale };
    // Sums past the limit stop at it: INT32_MAX - 999 plus 1000 would be one too many. Negative
    // amounts are not raised to zero first, so -50 plus 10 gives -40.
    struct Case {
        Earner earner;
        int32_t money, after;
    } cases[] = {
        {Pulse, 95, 105},          {Pulse, -50, -40},      {Pulse, INT32_MAX - 5, INT32_MAX},
        {PassWon, 300, 800},       {PassWon, -600, -100},  {PassWon, INT32_MAX - 100, INT32_MAX},
        {Finale, 300, 1300},       {Finale, INT32_MAX - 999, INT32_MAX}, {Finale, INT32_MAX, INT32_MAX},
    };
    for (const Case& c : cases) {
        Rig rig;
        CKivDlg& dlg = rig.dlg;
        dlg.m_state.m_nMoney = c.money;
        switch (c.earner) {
        case Pulse:
            PlaceBonusItem(dlg);
            // Nine ticks into phase 6 is one tick before the pulse; reaching phase 7 confirms that
            // the paying branch ran.
            dlg.m_state.m_bonusItem.phase = 6;
            dlg.m_state.m_bonusItem.phaseTicks = 9;
            StepBonusItem(dlg);
            EXPECT_EQ(dlg.m_state.m_bonusItem.phase, 7);
            break;
        case PassWon:
            dlg.m_state.m_passes.resize(3);
            dlg.m_state.m_nPassNum = 1;
            dlg.m_state.m_nSeqStep = 1;
            PassEndStep(dlg);
            EXPECT_EQ(dlg.m_state.m_nPassNum, 2);
            break;
        case Finale:
            // From frame 9 the next tick pays and goes back to frame 1.
            dlg.m_state.m_nFinaleFrame = 9;
            FinaleTick(dlg);
            EXPECT_EQ(dlg.m_state.m_nFinaleFrame, 1);
            break;
        }
        EXPECT_EQ(dlg.m_state.m_nMoney, c.after) << "earner " << c.earner << ", money " << c.money;
    }
}

}  // namespace
