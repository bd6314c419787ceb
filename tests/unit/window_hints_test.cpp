/*
 * Builds game states by hand and checks which hint DueHint gives and the point it marks. The
 * states build on each other: the choosing state becomes a playing one, and the tests then add a
 * picked card or creatures. DueHint also takes the hints already done, which keeps them from
 * showing again. The names are checked separately, from text to list and back.
 */
#include <gtest/gtest.h>

#include "game/GameState.h"
#include "main/FirstPassHints.h"

namespace {

// x and y are a corner and the size is 0.6, so a hint points 0.3 further on each axis: a card at
// 1.2, 3.8 is marked at 1.5, 4.1.
PanelSlot Card(int32_t kind, float x, float y, int32_t role = 0)
{
    PanelSlot s;
    s.kind = kind, s.role = role;
    s.x = x, s.y = y, s.w = 0.6f, s.h = 0.6f;
    return s;
}

ObjectRecord Creature(int32_t side, float x, float y)
{
    ObjectRecord o;
    o.code = side > 0 ? 3 : 201;
    o.friend_ = side;
    // One cell wide and high, with the centre half a cell in, so a creature at 2, 3 is marked at
    // 2.5, 3.5.
    o.x1 = x, o.y1 = y, o.x2 = x + 1, o.y2 = y + 1, o.cx = x + 0.5f, o.cy = y + 0.5f;
    // A beattimes above zero keeps the creature from counting as hungry; the hungry case sets it
    // to 0.
    o.beattimes = 5, o.eatstar = 10;
    return o;
}

// Between passes: the panel holds a blank card and kind 3, and the start button.
GameState Choosing()
{
    GameState s;
    s.m_collectionPanel.shown = true;
    s.m_selectionBar.shown = true;
    // The blank card comes first on purpose: the hint has to pass over kind 0. The slot with role
    // 1 is the start button.
    s.m_collectionPanel.slots = {Card(0, 0.6f, 3.8f), Card(3, 1.2f, 3.8f), Card(0, 2.7f, 0.0f, 1)};
    return s;
}

GameState Playing()
{
    GameState s = Choosing();
    s.m_collectionPanel.shown = false;
    s.m_bPlaying = true;
    s.m_selectionBar.slots = {Card(3, 0.8f, 5.4f)};
    return s;
}

void ExpectHint(const std::optional<HintSpot>& got, Hint hint, float x, float y, const char* what)
{
    // Stops here on an empty result, before got is dereferenced.
    ASSERT_TRUE(got.has_value()) << what;
    EXPECT_EQ(got->hint, hint) << what;
    EXPECT_FLOAT_EQ(got->x, x) << what;
    EXPECT_FLOAT_EQ(got->y, y) << what;
}

TEST(FirstPassHints, NamesReadBackAsWritten)
{
    // The list comes out in a fixed order, not the order of the text. Unknown names are dropped
    // and repeats count once, so cannon,card,nonsense,card becomes card,cannon.
    const struct { const char* text; std::vector<Hint> hints; const char* written; } cases[] = {
        {"", {}, ""},
        {"card,start", {Hint::Card, Hint::Start}, "card,start"},
        {"cannon,card,nonsense,card", {Hint::Cannon, Hint::Card}, "card,cannon"},
        {"hungry,cell", {Hint::Hungry, Hint::Cell}, "cell,hungry"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseHints(c.text), c.hints) << c.text;
        EXPECT_EQ(HintsText(ParseHints(c.text)), c.written) << c.text;
    }
}

TEST(FirstPassHints, FollowTheStepsOfTheFirstPass)
{
    ExpectHint(DueHint(Choosing(), {}), Hint::Card, 1.5f, 4.1f, "the first real card of the panel");
    GameState sent = Choosing();
    sent.m_selectionBar.slots = {Card(3, 0.8f, 5.4f)};
    ExpectHint(DueHint(sent, {}), Hint::Start, 3.0f, 0.3f, "a card in the bar: the start button");

    // The Cell hint has two stages: it marks the card in the bar until one is picked, then the
    // cell to place it in.
    ExpectHint(DueHint(Playing(), {Hint::Card, Hint::Start}), Hint::Cell, 1.1f, 5.7f, "pick the card");
    GameState picked = Playing();
    PanelSlot carrier;
    // A carrier slot with picked set is how the state shows a card in hand.
    carrier.carrier = 1, carrier.picked = 1;
    picked.m_selectionBar.slots.push_back(carrier);
    picked.m_objects.push_back(Creature(1, 0, 2));
    picked.m_objects.back().isFree = 1;  // a free slot is no unit
    ExpectHint(DueHint(picked, {}), Hint::Cell, 0.5f, 2.5f, "the middle cell of the first column");
    picked.m_objects.back().isFree = 0;
    picked.m_objects.back().friend_ = -1;
    ExpectHint(DueHint(picked, {Hint::Cell}), Hint::Cannon, -0.5f, 1.0f, "an enemy came: the cannon");
    picked.m_objects.back().friend_ = 1;
    ASSERT_EQ(DueHint(picked, {Hint::Cell}), std::nullopt) << "a unit stands: nothing more to say";

    GameState hungry = Playing();
    hungry.m_objects.push_back(Creature(1, 2, 3));
    hungry.m_objects.back().beattimes = 0;
    ExpectHint(DueHint(hungry, {}), Hint::Hungry, 2.5f, 3.5f, "the hungry unit");
}

TEST(FirstPassHints, TheCellHintSkipsTakenCells)
{
    GameState s = Playing();
    PanelSlot carrier;
    carrier.carrier = 1, carrier.picked = 1;
    s.m_selectionBar.slots.push_back(carrier);
    // The middle row of the first column and the one below hold the
    // player's objects; being effects (no living code), they place no unit,
    // so the cell hint still shows, on the next row out.
    s.m_objects = {Creature(1, 0, 2), Creature(1, 0, 1)};
    // With rows 2 and 1 taken, the next choice is row 3, whose centre is at y 3.5.
    s.m_objects[0].code = 20000, s.m_objects[1].code = 20000;
    const std::optional<HintSpot> h = DueHint(s, {});
    ExpectHint(h, Hint::Cell, 0.5f, 3.5f, "the cell after the taken ones");
    EXPECT_TRUE(h->cardPicked);
}

TEST(FirstPassHints, NoneOnceDoneOrAfterTheFirstPass)
{
    // Copies the first five entries of kHints, so every hint these tests name counts as done.
    const std::vector<Hint> all{kHints, kHints + 5};
    EXPECT_EQ(DueHint(Choosing(), all), std::nullopt);
    GameState later = Choosing();
    later.m_nPassNum = 2;
    EXPECT_EQ(DueHint(later, {}), std::nullopt);
    // A default state does not show the panel yet, so there is no card to point at.
    GameState opening;
    EXPECT_EQ(DueHint(opening, {}), std::nullopt) << "before the panel shows";
}

}  // namespace
