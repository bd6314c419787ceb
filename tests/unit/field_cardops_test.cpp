// The card operations the mouse rules call: hits, searches, picking, sending,
// locking, hiding and the hover highlight with its sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CKivDlg.h"
#include "field/CardOps.h"
#include "field/Panels.h"
#include "platform/Trace.h"
#include "support/TraceRecorder.h"

namespace {

// Joins the test base with a traced dialog: dlg is what the operations work on, and rec lists the
// drawing and sound calls they make. panel refers to the dialog's own collection panel, so changes
// made through either are seen by both.
struct FieldCardOps : ::testing::Test, fixture::TracedDialog {
    Panel& panel = dlg.m_state.m_collectionPanel;

    // Cards 1 wide and 1 high at x = 1, 2, 3 ... on y 1, then a carrier.
    void Make(const std::vector<int32_t>& kinds)
    {
        panel.shown = true;
        // Runs one step past the kinds to add the carrier as the last slot: Make({3, 8}) gives
        // cards 0 and 1 and the carrier at 2.
        for (size_t i = 0; i <= kinds.size(); ++i) {
            PanelSlot s;
            s.x = 1.0f + static_cast<float>(i), s.y = 1.0f, s.w = 1.0f, s.h = 1.0f;
            s.object = dlg.m_ctrlDraw.AddImageObject(s.x, s.y, 2.0f, s.x + 1, s.y + 1, 2.0f, 0);
            if (i < kinds.size())
                s.kind = kinds[i];
            else
                s.carrier = 1;
            panel.slots.push_back(s);
        }
    }
    int32_t Image(int32_t object) { return dlg.m_ctrlDraw.Scene().objects.at(object).image; }
};

TEST_F(FieldCardOps, HitSlotIsStrictOnEveryEdgeAndBlindOnAHiddenPanel)
{
    Make({3, 8});
    // Both cards touch at x = 2, and since a hit needs 1 < x < 2 or 2 < x < 3, the shared edge
    // belongs to neither. The carrier spans 3 to 4, so 3.5 would hit it if it were not left out.
    const struct { float x, y; int slot; } cases[] = {
        {1.5f, 1.5f, 0}, {2.5f, 1.5f, 1},
        {2.0f, 1.5f, -1},   // the edge between two cards
        {1.0f, 1.5f, -1},   // left edge
        {1.5f, 1.0f, -1},   // bottom edge
        {1.5f, 2.0f, -1},   // top edge
        {1.001f, 1.999f, 0},
        {3.5f, 1.5f, -1},   // the carrier is never hit
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitSlot(panel, c.x, c.y), c.slot) << c.x << ", " << c.y;
    panel.shown = false;
    EXPECT_EQ(HitSlot(panel, 1.5f, 1.5f), -1);
}

TEST_F(FieldCardOps, SearchesSkipTheCarrierAndScanInTheirOwnDirections)
{
    Make({3, 0, 3, 8});
    // A slot is free only when kind and variant are both 0, so slot 1 is not free until its
    // variant is cleared.
    panel.slots[1].variant = 2;  // not free: a picture of its own
    panel.slots[4].kind = 0;     // the carrier looks free but is never chosen
    EXPECT_EQ(FindFreeSlot(panel).index, -1);
    panel.slots[1].variant = 0;
    const SlotPos free = FindFreeSlot(panel);
    EXPECT_EQ(free.index, 1);
    EXPECT_FLOAT_EQ(free.x, 2.0f);
    EXPECT_FLOAT_EQ(free.y, 1.0f);

    EXPECT_EQ(FindLockedCard(panel, 3).index, -1);
    panel.slots[2].locked = 1;
    EXPECT_EQ(FindLockedCard(panel, 3).index, 2);
    EXPECT_FLOAT_EQ(FindLockedCard(panel, 3).x, 3.0f);

    // Cards 0 and 2 both hold kind 3, and the search from the end meets 2 first.
    EXPECT_EQ(FindCardByKind(panel, 3), 2);  // from the last slot
    EXPECT_EQ(FindCardByKind(panel, 9), -1);
    // Kind 9 is now on the carrier alone: the card search passes it by, while PickedKind reads
    // exactly that slot.
    panel.slots[4].kind = 9;
    EXPECT_EQ(FindCardByKind(panel, 9), -1);
    EXPECT_EQ(PickedKind(panel), 9);
}

TEST_F(FieldCardOps, SendCardMakesFourEqualSteps)
{
    Make({3});
    dlg.m_state.m_images.push_back({12, 0, 3});
    SendCard(dlg, panel, 0, 1.0f, 1.0f, 3.0f, 2.0f);
    const PanelSlot& c = panel.slots[1];
    ASSERT_EQ(c.path.size(), 4u);
    // Each step is a quarter of the way: (3 - 1) / 4 = 0.5 and (2 - 1) / 4 = 0.25. Binary floats
    // hold both exactly, so an exact comparison works.
    for (const auto& step : c.path) {
        EXPECT_EQ(step.first, 0.5f);
        EXPECT_EQ(step.second, 0.25f);
    }
    EXPECT_EQ(c.kind, 3);
    EXPECT_EQ(c.moveTimer, 150);
    EXPECT_FALSE(c.picked);
    EXPECT_EQ(Image(c.object), 12);
    EXPECT_TRUE(IsPanelBusy(panel));
    const auto rects = rec.Only({"SetObjectRect"});
    ASSERT_FALSE(rects.empty());
    // In flight the carrier is drawn at depth 2.1, apart from the cards at 2.0; 2.0999999 is that
    // float as the trace prints it.
    EXPECT_EQ(rects.back(), "SetObjectRect(" + std::to_string(c.object) + ", 1, 1, 2.0999999, 2, 2, 2.0999999)");

    // A second flight replaces the first one's steps.
    SendCard(dlg, panel, 0, 0.0f, 0.0f, -4.0f, 0.0f);
    // Appending would give eight steps and replay the first flight before the second.
    EXPECT_EQ(c.path.size(), 4u);
    EXPECT_EQ(c.path[0].first, -1.0f);
}

TEST_F(FieldCardOps, PickCancelAndClearSelection)
{
    Make({3});
    panel.slots[0].price = 45;
    PickCard(dlg, panel, 0);
    PanelSlot& c = panel.slots[1];
    EXPECT_TRUE(c.picked);
    EXPECT_EQ(c.price, 45);
    EXPECT_TRUE(IsPanelBusy(panel));
    EXPECT_TRUE(CancelPick(dlg, panel));
    // Cancelling forgets the kind, so a second cancel finds nothing picked and returns false.
    // ClearSelection below also ends the pick but leaves the kind in place.
    EXPECT_EQ(c.kind, 0);
    EXPECT_FALSE(IsPanelBusy(panel));
    EXPECT_FALSE(CancelPick(dlg, panel));

    PickCard(dlg, panel, 0);
    ClearSelection(dlg, panel);
    EXPECT_FALSE(c.picked);
    EXPECT_EQ(c.kind, 3);  // still known to the placement that follows
    EXPECT_EQ(Image(c.object), 0);
}

TEST_F(FieldCardOps, PanelWithoutCarrierCannotPickOrSend)
{
    panel.shown = true;
    // Built by hand because Make would add a carrier. Without one, both calls must return before
    // they touch the drawing.
    panel.slots.resize(1);
    panel.slots[0].kind = 3;
    PickCard(dlg, panel, 0);
    SendCard(dlg, panel, 0, 0, 0, 1, 1);
    EXPECT_FALSE(IsPanelBusy(panel));
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(FieldCardOps, LockPutsACoverOnceAndReusesIt)
{
    Make({3});
    dlg.m_state.m_images.push_back({77, 50005, 50000});
    ASSERT_TRUE(LockSlot(dlg, panel, 0));
    const int32_t cover = panel.slots[0].cover;
    EXPECT_EQ(panel.slots[0].coverKey, 50005);
    EXPECT_EQ(Image(cover), 77);
    // The cover's 2.05 lies between the cards at 2.0 and a flying carrier at 2.1.
    EXPECT_FLOAT_EQ(dlg.m_ctrlDraw.Scene().objects.at(cover).z1, 2.05f);
    const size_t calls = rec.calls.size();
    EXPECT_FALSE(LockSlot(dlg, panel, 0));
    // A second lock returns false and makes no further calls.
    EXPECT_EQ(rec.calls.size(), calls);

    ASSERT_TRUE(UnlockSlot(dlg, panel, 0));
    // Unlocking blanks the cover's picture but keeps its object, so the next lock shows the same
    // one again instead of adding another each time.
    EXPECT_EQ(Image(cover), 0);
    EXPECT_FALSE(UnlockSlot(dlg, panel, 0));
    ASSERT_TRUE(LockSlot(dlg, panel, 0));
    EXPECT_EQ(panel.slots[0].cover, cover);
    EXPECT_EQ(Image(cover), 77);
}

TEST_F(FieldCardOps, HideClearsEveryPictureAndForgetsOnRequest)
{
    Make({3, 8});
    panel.background = dlg.m_ctrlDraw.AddImageObject(0, 0, 2, 6, 5, 2, 4);
    dlg.m_state.m_images.push_back({21, 0, 3});
    ShowPanel(dlg, panel);
    EXPECT_EQ(Image(panel.slots[0].object), 21);
    LockSlot(dlg, panel, 1);
    HidePanel(dlg, panel, false);
    EXPECT_FALSE(panel.shown);
    EXPECT_EQ(Image(panel.background), 0);
    EXPECT_EQ(Image(panel.slots[0].object), 0);
    EXPECT_EQ(Image(panel.slots[1].cover), 0);
    // Hiding without forgetting keeps the picture number found by ShowPanel; only the call with
    // true resets it to 0.
    EXPECT_EQ(panel.slots[0].normalImage, 21);
    HidePanel(dlg, panel, true);
    EXPECT_EQ(panel.slots[0].normalImage, 0);
}

TEST_F(FieldCardOps, HoverStopsEverySoundBeforeTheNewCardsOwnAndOnlyOnEntering)
{
    Make({3, 0});
    dlg.m_state.m_images.push_back({21, 0, 3});
    panel.slots[0].normalImage = 21;
    panel.slots[0].hoverKey = 5;
    dlg.m_state.m_images.push_back({22, 5, 3});
    const std::vector<std::string> sounds = {"StopAllSounds", "PlaySoundEntry"};

    UpdateHover(dlg, panel, 1.5f, 1.5f);
    // The order matters: stopping after the new card's sound had started would silence it too.
    EXPECT_EQ(rec.Only(sounds), (std::vector<std::string>{"StopAllSounds()", "PlaySoundEntry(30000, 3, false)"}));
    EXPECT_EQ(Image(panel.slots[0].object), 22);
    EXPECT_EQ(panel.hoverIndex, 0);

    rec.calls.clear();
    UpdateHover(dlg, panel, 1.7f, 1.2f);  // same card: highlighted again, no sound
    EXPECT_TRUE(rec.Only(sounds).empty());
    EXPECT_EQ(Image(panel.slots[0].object), 22);

    rec.calls.clear();
    // Entering the empty card still stops the sounds and gives card 0 its normal picture 21 back.
    UpdateHover(dlg, panel, 2.5f, 1.5f);  // the empty card: silence, nothing of its own
    EXPECT_EQ(rec.Only(sounds), std::vector<std::string>{"StopAllSounds()"});
    EXPECT_EQ(Image(panel.slots[0].object), 21);
    EXPECT_EQ(panel.hoverIndex, 1);

    rec.calls.clear();
    UpdateHover(dlg, panel, 5.0f, 5.0f);  // off every card
    EXPECT_TRUE(rec.Only(sounds).empty());
    EXPECT_EQ(panel.hoverIndex, -1);
    // Leaving touches only the card last hovered, whose normal picture is 0.
    EXPECT_EQ(rec.Only({"SetObjectImage"}),
              std::vector<std::string>{"SetObjectImage(" + std::to_string(panel.slots[1].object) + ", 0)"});
}

TEST_F(FieldCardOps, RefreshKindStatsCopiesAttacksAndFeedPrice)
{
    dlg.m_state.m_kinds.resize(1);
    dlg.m_state.m_kinds[0].code = 12;
    dlg.m_state.m_kinds[0].beattimes = 8;
    dlg.m_state.m_kinds[0].eatstar = 15;
    ObjectRecord unit;
    unit.code = 12;
    unit.beattimes = 0;
    unit.eatstar = 1;
    // antibeat differs from the kind's record on purpose: it must survive, because the refresh
    // copies selected fields, not the whole record.
    unit.antibeat = 4;
    EXPECT_TRUE(RefreshKindStats(dlg.m_state, 12, unit));
    EXPECT_EQ(unit.beattimes, 8);
    EXPECT_EQ(unit.eatstar, 15);
    EXPECT_EQ(unit.antibeat, 4);
    // No kind has code 13, so there is nothing to copy from and the result is false.
    EXPECT_FALSE(RefreshKindStats(dlg.m_state, 13, unit));
}

}  // namespace
