// The bonus item: now and then placed by a random gate of the main tick, it
// falls spinning; caught by a click, it opens, pulses three times and pays 10
// at each pulse.
#include "field/BonusItem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "field/Money.h"
#include "field/ObjectPool.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/ImageTable.h"
#include "game/Random.h"
#include "sound/SoundTable.h"

namespace {

// A pulse pays without wrapping: a saved fortune near the top of int32
// stays at the largest amount instead of turning negative.
void PayPulse(GameContext& g)
{
    AddReward(g.state, 10);
}

void ShowBonusPicture(GameContext& g, int32_t key)
{
    g.draw.SetObjectImage(g.state.m_bonusItem.objectId, FindImage(g.state, picture::kBonusGroup, key));
}

void EndBonusItem(GameContext& g)
{
    BonusItemState& item = g.state.m_bonusItem;
    g.draw.SetObjectImage(item.objectId, 0);
    g.draw.RemoveObject(item.objectId);
    item.turned = 0;
    item.present = false;
    item.phase = bonus::kFalling;
    item.phaseTicks = 0;
    item.shown = false;
}

void Fall(GameContext& g)
{
    BonusItemState& item = g.state.m_bonusItem;
    if (item.cy < 0) {
        EndBonusItem(g);  // left the field uncollected
        return;
    }
    g.draw.RotateObject(item.objectId, item.cx, item.cy, 0, 0, 0, 1, 0.43633232f);
    item.turned = static_cast<float>(item.turned + 0.4363323129985824);
    g.draw.MoveObjectBy(item.objectId, 0, -0.1f, 0);
    item.cy = static_cast<float>(item.cy - 0.1);
}

// Step 5: after ten ticks the item stands upright and grows to its pulse size.
void Open(GameContext& g)
{
    BonusItemState& item = g.state.m_bonusItem;
    if (++item.phaseTicks != 10)
        return;
    if (item.turned > 0.0000001) {
        g.draw.RotateObject(item.objectId, item.cx, item.cy, 0, 0, 0, 1, -item.turned);
        item.turned = 0;
    }
    const double lowAngle = 3.9269908169872414, highAngle = 0.7853981633974483;
    g.draw.SetObjectRect(item.objectId, static_cast<float>(item.cx + 0.75 * std::cos(lowAngle)),
                                 static_cast<float>(item.cy + 0.75 * std::sin(lowAngle)), 2.0f,
                                 static_cast<float>(item.cx + 0.75 * std::cos(highAngle)),
                                 static_cast<float>(item.cy + 0.75 * std::sin(highAngle)), 2.0f);
    ShowBonusPicture(g, picture::kBonusPulseRest);
    item.phaseTicks = 0;
    item.phase = bonus::kFirstPulse;
}

// Steps 6 to 10: ten ticks each, alternating pictures; the pay picture pays.
void Pulse(GameContext& g)
{
    BonusItemState& item = g.state.m_bonusItem;
    if (++item.phaseTicks != 10)
        return;
    item.phaseTicks = 0;
    const bool pays = item.phase % 2 == 0;
    ShowBonusPicture(g, pays ? picture::kBonusPulsePay : picture::kBonusPulseRest);
    if (pays) {
        PayPulse(g);
        StopSoundEntry(g.sound, sound::kCoins);
        PlaySoundEntry(g.sound, sound::kGameGroup, sound::kCoins, false);
        ShowMoney(g, g.state.m_nMoney, true);
    }
    ++item.phase;
}

}  // namespace

void BonusGate(GameContext& g, bool passEnding)
{
    // The draw happens in every play tick, whatever the conditions say.
    const int32_t r = RandInt(g.state, 1, 100);
    if (r % 9 != 0 || g.state.m_objects.empty() || g.state.m_collectionPanel.shown || passEnding)
        return;
    ++g.state.m_nBonusGateCount;
    if (g.state.m_nBonusGateCount == 50) {
        g.state.m_nBonusGateCount = 0;
        PlaceBonusItem(g);
    }
}

void PlaceBonusItem(GameContext& g)
{
    BonusItemState& item = g.state.m_bonusItem;
    if (!item.present) {
        const int32_t image = FindImage(g.state, picture::kBonusGroup, picture::kBonusFalling);
        const int32_t x = RandInt(g.state, 1, 5);
        const int32_t y = RandInt(g.state, 3, 4);
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        item.objectId = g.draw.AddImageObject(fx, fy, 2.0f, static_cast<float>(x + 0.75),
                                                      static_cast<float>(y + 0.75), 2.0f, image);
        item.fallingImage = image;
        item.present = true;
        item.phase = bonus::kFalling;
        item.shown = true;
        item.cx = static_cast<float>(x + 0.375);
        item.cy = static_cast<float>(y + 0.375);
        item.cz = 2.0f;
        item.turned = 0;
    }
    if (!item.shown) {
        g.draw.SetObjectImage(item.objectId, item.fallingImage);
        item.shown = true;
    }
}

void StepBonusItem(GameContext& g)
{
    BonusItemState& item = g.state.m_bonusItem;
    switch (item.phase) {
    case bonus::kFalling: Fall(g); break;
    case bonus::kCaught: ShowBonusPicture(g, picture::kBonusOpening2); item.phase = 2; break;
    case 2:
        ShowBonusPicture(g, picture::kBonusOpening3);
        StopSoundEntry(g.sound, sound::kBonusOpens);
        PlaySoundEntry(g.sound, sound::kGameGroup, sound::kBonusOpens, false);
        item.phase = 3;
        break;
    case 3: ShowBonusPicture(g, picture::kBonusOpening4); item.phase = 4; break;
    case 4: ShowBonusPicture(g, picture::kBonusOpening5); item.phase = bonus::kOpened; break;
    case bonus::kOpened: Open(g); break;
    case 6: case 7: case 8: case 9: case 10: Pulse(g); break;
    case bonus::kDone: EndBonusItem(g); break;
    default: break;
    }
}

void CatchBonusItem(GameContext& g, double x, double y)
{
    BonusItemState& item = g.state.m_bonusItem;
    if (!item.present || item.phase != bonus::kFalling)
        return;
    const double dx = item.cx - x, dy = item.cy - y;
    if (std::sqrt(dx * dx + dy * dy) <= 1.0)
        item.phase = bonus::kCaught;  // the reward steps follow in the main tick
}
