// The panel model's operations on a bare dialog: labels, money, compaction,
// the flights between the panels, the picked card and the cool-down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CKivDlg.h"
#include "field/CardOps.h"
#include "field/Money.h"
#include "field/Panels.h"
#include "platform/Trace.h"
#include "support/TraceRecorder.h"

namespace {

// The dialog comes from TracedDialog, whose recorder writes each drawing call down as text in
// rec.calls. The tests therefore check an operation in two ways: by the panel state it leaves and
// by the calls it made.
struct PanelOps : ::testing::Test, fixture::TracedDialog {

    // A selection bar of `n` card slots 0.75 wide from x 0.75, with labels
    // and a carrier, every picture a real object of the scene.
    void MakeBar(int n)
    {
        Panel& bar = dlg.m_state.m_selectionBar;
        bar.shown = true;
        // Runs to n inclusive: slots 0 to n-1 hold cards and slot n is the carrier, the slot that
        // shows a card in motion. After MakeBar(7) the carrier is therefore slots[7].
        for (int k = 0; k <= n; ++k) {
            PanelSlot s;
            // Slot k starts at 0.75 + 0.75k, so slot 1 is at 1.5 and slot 2 at 2.25; the tests
            // below use these numbers.
            s.x = 0.75f + 0.75f * k, s.y = 5.375f, s.w = 0.75f, s.h = 0.75f;
            s.object = dlg.m_ctrlDraw.AddImageObject(s.x, s.y, 2.0f, s.x + s.w, s.y + s.h, 2.0f, 0);
            if (k == n)
                s.carrier = 1;
            bar.slots.push_back(s);
            if (k < n) {
                // A label starts as a copy of its slot and then gets its own object, so that
                // blanking a price does not blank the card. It covers y 5.125 to 5.375, right up
                // to the lower edge of the card. The carrier gets no label.
                PanelSlot l = s;
                l.y = 5.125f, l.h = 0.25f;
                l.object = dlg.m_ctrlDraw.AddImageObject(l.x, l.y, 2.2f, l.x + l.w, l.y + l.h, 2.2f, 0);
                bar.labels.push_back(l);
            }
        }
    }
    // A collection panel with the given cards in one row and a carrier.
    void MakeCollection(const std::vector<int32_t>& kinds)
    {
        Panel& p = dlg.m_state.m_collectionPanel;
        p.shown = true;
        // As in MakeBar, one slot more than there are cards: with two kinds the carrier is
        // slots[2], with one kind it is slots[1].
        for (size_t i = 0; i <= kinds.size(); ++i) {
            PanelSlot s;
            s.x = 0.6f + 0.625f * static_cast<float>(i), s.y = 3.8333333f, s.w = 0.6f, s.h = 0.6666667f;
            s.object = dlg.m_ctrlDraw.AddImageObject(s.x, s.y, 2.0f, s.x + s.w, s.y + s.h, 2.0f, 0);
            if (i < kinds.size()) {
                s.kind = kinds[i];
                // The price follows from the kind, so kind 3 costs 30 and a test can tell which
                // card's price has travelled.
                s.price = 10 * kinds[i];
            } else {
                s.carrier = 1;
            }
            p.slots.push_back(s);
        }
    }
    // Looks the object up anew on each call, and at() throws for an unknown id, so a slot with a
    // wrong object fails the test.
    const SceneObject& Obj(int32_t id) { return dlg.m_ctrlDraw.Scene().objects.at(id); }
};

TEST(PanelOpsLabels, TextStartsWhereThePriceOfItsLengthIsCentred)
{
    // The x where the text starts, by number of digits. The same values come back in the recorded
    // DrawTextOnImage calls: "125" starts at 40 and "7" at 59.
    const struct { int digits; int32_t x; } cases[] = {{1, 59}, {2, 50}, {3, 40}, {4, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(PriceLabelX(c.digits), c.x) << c.digits << " digits";
}

TEST_F(PanelOps, PriceLabelIsWrittenIntoItsOwnPictureAndShownOnItsLabel)
{
    MakeBar(8);
    // Gives slot 1 a label picture, image 41. The give-back test registers 50006 for slot 0 in the
    // same way, so the middle number goes up with the slot.
    dlg.m_state.m_images.push_back({41, 50007, 50000});
    dlg.m_state.m_selectionBar.slots[1].price = 125;
    EXPECT_TRUE(DrawPriceLabel(dlg, dlg.m_state.m_selectionBar, 1));
    EXPECT_TRUE(rec.Has("DrawTextOnImage(41, \"125\", 255, 0, 0, 40, 53, \"Arial\", 38)"));
    EXPECT_EQ(Obj(dlg.m_state.m_selectionBar.labels[1].object).image, 41);

    // No picture of its own: nothing to show, label blank.
    dlg.m_state.m_selectionBar.slots[2].price = 7;
    // The text call is still made, on image 0, and only the result and the blank label tell that
    // there was no picture.
    EXPECT_FALSE(DrawPriceLabel(dlg, dlg.m_state.m_selectionBar, 2));
    EXPECT_TRUE(rec.Has("DrawTextOnImage(0, \"7\", 255, 0, 0, 59, 53, \"Arial\", 38)"));
    EXPECT_EQ(Obj(dlg.m_state.m_selectionBar.labels[2].object).image, 0);

    // Slots beyond the seventh have no label at all.
    const size_t before = rec.calls.size();
    // MakeBar(8) does give slot 7 a label, so the refusal comes from the limit inside
    // DrawPriceLabel and not from a missing entry. It must also return before any drawing call,
    // hence the compared counts.
    EXPECT_FALSE(DrawPriceLabel(dlg, dlg.m_state.m_selectionBar, 7));
    EXPECT_EQ(rec.calls.size(), before);
}

TEST_F(PanelOps, CostsStopAtZeroAndGainsAddExactly)
{
    // A cost above the money leaves 0, so 3 - 5 gives 0 and not -2. A negative cost adds: 10 -
    // (-5) is 15. 0 - INT32_MIN would be one more than an int32_t holds and stops at INT32_MAX.
    const struct { int32_t money, cost, left; } cases[] = {
        {100, 30, 70}, {50, 50, 0}, {3, 5, 0}, {0, 5, 0}, {10, -5, 15}, {0, INT32_MIN, INT32_MAX}};
    for (const auto& c : cases) {
        dlg.m_state.m_nMoney = c.money;
        SpendMoney(dlg.m_state, c.cost);
        EXPECT_EQ(dlg.m_state.m_nMoney, c.left) << c.money << " - " << c.cost;
    }

    // Gains have no floor: only costs stop at 0.
    const struct { int32_t money, gain, after; } gains[] = {
        {95, 10, 105}, {-50, 2, -48}, {10, -30, -20}, {INT32_MAX - 1, 5, INT32_MAX}, {-5, INT32_MIN, INT32_MIN}};
    // Sums that leave the range of int32_t stop at its ends instead of wrapping: INT32_MAX - 1 + 5
    // gives INT32_MAX, and -5 + INT32_MIN gives INT32_MIN.
    for (const auto& c : gains) {
        dlg.m_state.m_nMoney = c.money;
        EarnMoney(dlg.m_state, c.gain);
        EXPECT_EQ(dlg.m_state.m_nMoney, c.after) << c.money << " + " << c.gain;
    }
}

TEST_F(PanelOps, MoneyCounterShowsOnlyOnceItExists)
{
    // Before CreateMoneyCounter there is neither an object nor a picture, so showing money must
    // make no call at all.
    ShowMoney(dlg, 12005, true);
    EXPECT_TRUE(rec.calls.empty());

    CreateMoneyCounter(dlg, 0.0f, 4.875f, 0.75f, 1.0f);
    EXPECT_TRUE(rec.Has("LoadImageFile(\".\\\\gameresource\\\\gameimgs\\\\d_50000_50006.png\")"));
    // The four arguments are x, y, width and height, while the scene takes two corners: the upper
    // y is 4.875 + 1 = 5.875.
    EXPECT_TRUE(rec.Has("AddImageObject(0, 4.875, 3, 0.75, 5.875, 3, 0)"));
    // No picture decoder here, so the counter's picture did not load: still nothing.
    rec.calls.clear();
    ShowMoney(dlg, 12005, true);
    EXPECT_TRUE(rec.calls.empty());

    // Sets a picture id by hand in place of the one that did not load, so that the drawing path
    // can run.
    dlg.m_state.m_nMoneyImage = 9;
    ShowMoney(dlg, 12005, true);
    const std::vector<std::string> shown = {
        "SetObjectImage(" + std::to_string(dlg.m_state.m_nMoneyObj) + ", 9)",
        "DrawTextOnImage(9, \"12005\", 255, 0, 0, 55, 57, \"Arial\", 24)"};
    // Compares the whole list, so the order counts and an extra call fails too: first the picture
    // is put on the object, then the amount is written into it.
    EXPECT_EQ(rec.calls, shown);
    rec.calls.clear();
    ShowMoney(dlg, 12005, false);
    // Hiding only takes the picture off the object; no text is written.
    EXPECT_EQ(rec.calls, std::vector<std::string>{"SetObjectImage(" + std::to_string(dlg.m_state.m_nMoneyObj) + ", 0)"});
}

TEST_F(PanelOps, CompactMovesCardsAndTheirPicturesForwardOverGaps)
{
    MakeBar(4);
    Panel& bar = dlg.m_state.m_selectionBar;
    const int32_t kinds[] = {3, 0, 8, 0};
    for (int k = 0; k < 4; ++k) {
        bar.slots[k].kind = kinds[k];
        bar.slots[k].price = 10 + k;
    }
    // The ids are noted before compaction, because afterwards the slots hold other objects.
    const int32_t picOf8 = bar.slots[2].object, picOfGap = bar.slots[1].object;
    // Kinds 3, 0, 8, 0 become 3, 8, 0, 0. Card 8 goes from slot 2 to slot 1 with its price 10 + 2
    // = 12, and the picture object of the gap moves to slot 2 in exchange, so no two slots share
    // an object.
    CompactPanel(dlg, bar);

    EXPECT_EQ(bar.slots[0].kind, 3);
    EXPECT_EQ(bar.slots[1].kind, 8);
    EXPECT_EQ(bar.slots[2].kind, 0);
    EXPECT_EQ(bar.slots[3].kind, 0);
    EXPECT_EQ(bar.slots[1].price, 12);
    // The positions stay, the picture objects travel with their cards.
    EXPECT_FLOAT_EQ(bar.slots[1].x, 1.5f);
    EXPECT_FLOAT_EQ(bar.slots[2].x, 2.25f);
    EXPECT_EQ(bar.slots[1].object, picOf8);
    EXPECT_EQ(bar.slots[2].object, picOfGap);
    EXPECT_FLOAT_EQ(Obj(picOf8).x1, 1.5f);
    EXPECT_FLOAT_EQ(Obj(picOf8).z1, 2.0f);
    EXPECT_FLOAT_EQ(Obj(picOfGap).x1, 2.25f);
    // The carrier is not part of the row being closed up and must stay the last slot.
    EXPECT_EQ(bar.slots[4].carrier, 1);
}

TEST_F(PanelOps, ChosenCardFliesUpInFourStepsAndTakesTheFirstFreeSlot)
{
    MakeBar(7);
    MakeCollection({3, 8});
    // Registers image 21 as the picture for kind 3; the landing slot is expected to show it.
    dlg.m_state.m_images.push_back({21, 0, 3});
    Panel& panel = dlg.m_state.m_collectionPanel;
    Panel& bar = dlg.m_state.m_selectionBar;
    bar.slots[0].kind = 5;  // the first slot is taken
    // The references into slots stay valid because nothing adds a slot to either panel during the
    // flight.
    const PanelSlot& card = panel.slots[0];
    // Loads the card onto the collection's carrier together with a path of four points; each step
    // uses up one of them, so path.size() tells how far the flight has come.
    SendCard(dlg, panel, 0, card.x, card.y, bar.slots[1].x, bar.slots[1].y);
    const PanelSlot& c = panel.slots[2];
    ASSERT_EQ(c.path.size(), 4u);

    // A step every third tick, the first one at once (the carrier starts at 150 ms).
    const int stepTicks[] = {1, 4, 7, 10};
    int steps = 0;
    // Must end at tick 10: that tick raises steps to 4, and stepTicks has no fifth entry to
    // compare with.
    for (int tick = 1; tick <= 10; ++tick) {
        StepPanels(dlg);
        if (tick == stepTicks[steps])
            ++steps;
        ASSERT_EQ(c.path.size(), 4u - steps) << "tick " << tick;
        if (steps < 4) {
            // The target slot stays empty during the flight, so until the fourth step the card
            // exists only on the carrier.
            ASSERT_EQ(bar.slots[1].kind, 0) << "tick " << tick;
        }
    }
    EXPECT_EQ(bar.slots[1].kind, 3);
    EXPECT_EQ(bar.slots[1].price, 30);
    EXPECT_EQ(Obj(bar.slots[1].object).image, 21);
    // The price is written when the card lands. Slot 1 has no label picture here, so the text goes
    // to image 0; "30" has two digits and starts at 50.
    EXPECT_TRUE(rec.Has("DrawTextOnImage(0, \"30\", 255, 0, 0, 50, 53, \"Arial\", 38)"));
    EXPECT_EQ(c.kind, 0);
    EXPECT_EQ(Obj(c.object).image, 0);
    // The emptied carrier is left where the flight ended and not taken back to its own place.
    EXPECT_NEAR(c.x, bar.slots[1].x, 1e-6);
    EXPECT_NEAR(c.y, bar.slots[1].y, 1e-6);
}

TEST_F(PanelOps, CardArrivingAtAFullBarIsDropped)
{
    MakeBar(7);
    MakeCollection({3});
    Panel& bar = dlg.m_state.m_selectionBar;
    // Fills slots 0 to 6 with kinds 40 to 46, all different, so that a replaced or shifted card
    // would show.
    for (int k = 0; k < 7; ++k)
        bar.slots[k].kind = 40 + k;
    SendCard(dlg, dlg.m_state.m_collectionPanel, 0, 0, 0, 1, 1);
    for (int tick = 0; tick < 10; ++tick)
        StepPanels(dlg);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(bar.slots[k].kind, 40 + k);
    // Dropping the card must still empty the carrier, or the panel would stay busy for good.
    EXPECT_EQ(dlg.m_state.m_collectionPanel.slots[1].kind, 0);
    EXPECT_FALSE(IsPanelBusy(dlg.m_state.m_collectionPanel));
}

TEST_F(PanelOps, CardGivenBackUnlocksItsPlaceRefundsItsPriceAndClosesTheGap)
{
    MakeBar(7);
    MakeCollection({3, 8});
    dlg.m_state.m_images.push_back({31, 50006, 50000});
    Panel& panel = dlg.m_state.m_collectionPanel;
    Panel& bar = dlg.m_state.m_selectionBar;
    // Kind 8 is locked in the collection, as its card is in the bar; a returning card looks for
    // this locked place.
    panel.slots[1].locked = 1;
    bar.slots[0].kind = 8, bar.slots[0].price = 80;
    bar.slots[1].kind = 3, bar.slots[1].price = 30;
    dlg.m_state.m_nMoney = 100;

    // SendCard has to come before EmptySlot: it is given only the slot's index and takes the card
    // from there, so an emptied slot would have nothing to send.
    SendCard(dlg, bar, 0, bar.slots[0].x, bar.slots[0].y, panel.slots[1].x, panel.slots[1].y);
    EmptySlot(dlg, bar, 0);
    EXPECT_TRUE(IsPanelBusy(bar));
    // Nine ticks make three of the four steps, at ticks 1, 4 and 7. Refund and unlocking wait for
    // the landing at tick 10.
    for (int tick = 0; tick < 9; ++tick)
        StepPanels(dlg);
    EXPECT_EQ(dlg.m_state.m_nMoney, 100);
    EXPECT_TRUE(panel.slots[1].locked);
    StepPanels(dlg);

    // The 80 paid for card 8 comes back on top of 100. The same tick closes the gap, so card 3
    // moves from slot 1 to slot 0.
    EXPECT_EQ(dlg.m_state.m_nMoney, 180);
    EXPECT_FALSE(panel.slots[1].locked);
    EXPECT_EQ(bar.slots[0].kind, 3);
    EXPECT_EQ(bar.slots[1].kind, 0);
    EXPECT_EQ(bar.slots[7].kind, 0);
    // The labels follow the cards: 3's price under the first slot, the second blank.
    EXPECT_TRUE(rec.Has("DrawTextOnImage(31, \"30\", 255, 0, 0, 50, 53, \"Arial\", 38)"));
    EXPECT_EQ(Obj(bar.labels[0].object).image, 31);
    EXPECT_EQ(Obj(bar.labels[1].object).image, 0);
}

TEST_F(PanelOps, GivenBackCardWithNoLockedPlaceStaysWithTheCarrier)
{
    MakeBar(7);
    MakeCollection({3});
    // The collection has only kind 3, so card 9 finds no place to unlock, and after the whole
    // flight it is still on the carrier.
    dlg.m_state.m_selectionBar.slots[0].kind = 9;
    dlg.m_state.m_nMoney = 100;
    SendCard(dlg, dlg.m_state.m_selectionBar, 0, 0, 0, 1, 1);
    for (int tick = 0; tick < 10; ++tick)
        StepPanels(dlg);
    EXPECT_EQ(dlg.m_state.m_selectionBar.slots[7].kind, 9);
    EXPECT_EQ(dlg.m_state.m_nMoney, 100);
}

TEST_F(PanelOps, PickedCardFollowsThePointerOnlyWhileThePanelIsHidden)
{
    MakeBar(7);
    MakeCollection({3});
    Panel& bar = dlg.m_state.m_selectionBar;
    bar.slots[0].kind = 3;
    PickCard(dlg, bar, 0);
    dlg.m_state.m_fMouseX = 3.0f, dlg.m_state.m_fMouseY = 2.0f;

    StepPanels(dlg);  // collection panel still shown
    // 0.75 is the x of slot 0, where the card was picked. The carrier's own place in this bar is
    // 0.75 + 7 * 0.75 = 6, so PickCard has moved it and the pointer has not.
    EXPECT_FLOAT_EQ(bar.slots[7].x, 0.75f);

    dlg.m_state.m_collectionPanel.shown = false;
    StepPanels(dlg);
    // The card is centred on the pointer: half of 0.75 is 0.375, so x runs from 3 - 0.375 = 2.625
    // to 3.375, and y starts at 2 - 0.375 = 1.625. Its depth is 2.1, against 2 for the cards in
    // their slots.
    EXPECT_FLOAT_EQ(bar.slots[7].x, 2.625f);
    EXPECT_FLOAT_EQ(bar.slots[7].y, 1.625f);
    const SceneObject& o = Obj(bar.slots[7].object);
    EXPECT_FLOAT_EQ(o.x2, 3.375f);
    EXPECT_FLOAT_EQ(o.z1, 2.1f);
}

TEST_F(PanelOps, CoolDownUncoversTheCardInFiveStagesThenFreesIt)
{
    MakeBar(7);
    dlg.m_state.m_collectionPanel.shown = false;
    Panel& bar = dlg.m_state.m_selectionBar;
    PanelSlot& s = bar.slots[2];
    s.kind = 3;
    // 60 ticks in five stages make 12 ticks a stage, which is the first value of coolLeft. The
    // cover shrinks by a fifth of the slot's height each time, 0.75 / 5 = 0.15.
    s.coolTotal = 3 * 20, s.coolLeft = 12, s.coolStep = s.h / 5;
    ASSERT_TRUE(LockSlot(dlg, bar, 2));
    const int32_t cover = s.cover;
    ASSERT_GT(cover, 0);

    for (int stage = 1; stage <= 5; ++stage) {
        // Eleven ticks must change nothing; the twelfth, after the check, ends the stage.
        for (int tick = 0; tick < 11; ++tick)
            StepPanels(dlg);
        EXPECT_EQ(s.coolStage, stage - 1);
        StepPanels(dlg);
        if (stage < 5) {
            EXPECT_EQ(s.coolStage, stage);
            // The cover's lower edge rises by 0.15 a stage, from 5.375 to 5.525 after the first
            // and 5.975 after the fourth, so the card comes into view from below.
            EXPECT_FLOAT_EQ(Obj(cover).y1, 5.375f + stage * 0.15f);
            EXPECT_TRUE(s.locked);
        }
    }
    // The fifth stage does not count up to 5. It unlocks the slot, returns the stage to 0, and
    // blanks the cover and sets it back to its full height, ready for the next lock.
    EXPECT_FALSE(s.locked);
    EXPECT_EQ(s.coolStage, 0);
    EXPECT_EQ(Obj(cover).image, 0);
    EXPECT_FLOAT_EQ(Obj(cover).y1, 5.375f);
}

TEST_F(PanelOps, CardWithNoCoolTimeStaysLockedUntilTheFieldIsCleared)
{
    MakeBar(7);
    dlg.m_state.m_collectionPanel.shown = false;
    Panel& bar = dlg.m_state.m_selectionBar;
    bar.slots[0].kind = 3;
    // No cool-down values are set here, so the steps have nothing to count down and the lock holds
    // through all 200 ticks.
    LockSlot(dlg, bar, 0);
    for (int tick = 0; tick < 200; ++tick)
        StepPanels(dlg);
    EXPECT_TRUE(bar.slots[0].locked);

    ObjectRecord unit;
    unit.objectId = dlg.m_ctrlDraw.AddImageObject(0, 0, 0, 1, 1, 0, 5);
    // Set to non-zero values, and the object to image 5, so that the reset by ClearField can be
    // seen.
    unit.stepMs = 40, unit.pauseMs = 100, unit.targetId = 3, unit.attackState = 2;
    dlg.m_state.m_objects.push_back(unit);
    ClearField(dlg);
    EXPECT_FALSE(bar.slots[0].locked);
    EXPECT_EQ(bar.slots[0].kind, 0);
    // The record is read from the state again because ClearField works on the copy stored there
    // and not on unit. The record is kept and marked free instead of being removed.
    const ObjectRecord& o = dlg.m_state.m_objects[0];
    EXPECT_EQ(o.isFree, 1);
    EXPECT_EQ(o.stepMs + o.pauseMs + o.targetId + o.attackState, 0);
    EXPECT_EQ(Obj(o.objectId).image, 0);
}

TEST_F(PanelOps, FillLaysCardsOutInRowsOfEight)
{
    Panel& p = dlg.m_state.m_collectionPanel;
    p.x = 0, p.y = 0, p.w = 6, p.h = 5;
    // Nine cards and the carrier make ten slots for ten codes, so nine slots are reused and one
    // has to be added. Code 0 takes a slot like the others.
    MakeCollection(std::vector<int32_t>(9, 1));
    std::vector<int32_t> codes = {0, 3, 5, 6, 7, 8, 9, 10, 11, 12};
    dlg.m_state.m_kinds.resize(1);
    dlg.m_state.m_kinds[0].code = 5;
    dlg.m_state.m_kinds[0].createstar = 75;
    FillPanel(dlg, p, codes);

    ASSERT_EQ(p.slots.size(), 11u);
    // Compared exactly and not with a tolerance, so a change in the order of the float operations
    // in FillPanel can fail here.
    EXPECT_EQ(p.slots[0].x, 0.6f);
    EXPECT_EQ(p.slots[0].y, 3.8333333f);
    EXPECT_EQ(p.slots[0].w, 0.6f);
    EXPECT_EQ(p.slots[0].h, 0.6666667f);
    EXPECT_EQ(p.slots[1].x, 1.225f);
    // Float steps of 0.625: the later columns are the floats nearest 2.475 and 4.975.
    EXPECT_EQ(p.slots[3].x, 2.475f);
    EXPECT_EQ(p.slots[7].x, 4.975f);
    // Code 5 is the one kind with a record and costs its createstar, 75. Code 3 has none and gets
    // the default of 60.
    EXPECT_EQ(p.slots[2].price, 75);
    EXPECT_EQ(p.slots[1].price, 60);
    // The ninth reused slot starts the second row.
    EXPECT_EQ(p.slots[8].x, 0.6f);
    EXPECT_EQ(p.slots[8].y, 3.1666665f);
    // The tenth code met the carrier: a new slot before it, on the same row.
    EXPECT_EQ(p.slots[9].kind, 12);
    EXPECT_EQ(p.slots[9].y, 3.1666665f);
    EXPECT_EQ(p.slots[9].x, 1.225f);
    EXPECT_EQ(p.slots[10].carrier, 1);
    EXPECT_TRUE(rec.Has("AddImageObject(1.22500002, 3.16666651, 2, 1.82500005, 3.83333325, 2, 0)"));
}

TEST_F(PanelOps, KindPriceAndCoolTimeTakeTheFirstKindOfThatCode)
{
    dlg.m_state.m_kinds.resize(2);
    dlg.m_state.m_kinds[0].code = 4, dlg.m_state.m_kinds[0].createstar = 25, dlg.m_state.m_kinds[0].createtime = 7;
    dlg.m_state.m_kinds[1].code = 4, dlg.m_state.m_kinds[1].createstar = 99, dlg.m_state.m_kinds[1].createtime = 9;
    EXPECT_EQ(KindPrice(dlg.m_state, 4), 25);
    EXPECT_EQ(KindCoolTime(dlg.m_state, 4), 7);
    // A code without a record gives the defaults, price 60 and cool time 3.
    EXPECT_EQ(KindPrice(dlg.m_state, 5), 60);
    EXPECT_EQ(KindCoolTime(dlg.m_state, 5), 3);
}

}  // namespace
