#include "field/Shovel.h"

#include "field/Combat.h"
#include "field/Money.h"
#include "field/Panels.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/ImageTable.h"
#include "sound/SoundTable.h"

namespace {

// The shovel's pictures (lying by the bar, and lifted) and its sound.
constexpr int32_t kPictureGroup = picture::kPanelGroup;
constexpr int32_t kPictureKey = picture::kShovel;
constexpr int32_t kPickedKey = picture::kShovelLifted;
constexpr int32_t kSoundGroup = sound::kGameGroup;
constexpr int32_t kSoundKey = sound::kShovelDig;

void ShowPictureOf(GameContext& g, const ShovelState& s)
{
    const int32_t image = s.shown ? FindImage(g.state, kPictureGroup, s.picked ? kPickedKey : kPictureKey) : 0;
    g.draw.SetObjectImage(s.object, image);
}

}  // namespace

void ShowShovel(GameContext& g, bool show)
{
    ShovelState& s = g.state.m_shovel;
    if (!s.enabled || s.shown == show)
        return;
    if (s.object == 0)
        s.object = g.draw.AddImageObject(s.x, s.y, 2.0f, s.x + s.w, s.y + s.h, 2.0f, 0);
    s.shown = show;
    if (!show)
        s.picked = false;
    ShowPictureOf(g, s);
}

bool HoldShovel(GameContext& g, bool hold)
{
    ShovelState& s = g.state.m_shovel;
    if (!s.enabled || !s.shown || s.picked == hold)
        return false;
    s.picked = hold;
    ShowPictureOf(g, s);
    return true;
}

bool DigUnitAt(GameContext& g, double x, double y)
{
    auto& pool = g.state.m_objects;
    for (size_t i = 0; i < pool.size(); ++i) {
        const ObjectRecord& o = pool[i];
        // Only the player's own living units: no enemy, and no shot or
        // dying object.
        if (o.isFree != 0 || o.friend_ != 1 || !code::IsLiving(o.code))
            continue;
        if (!(o.x1 < x && x < o.x2 && o.y1 < y && y < o.y2))
            continue;
        const int32_t price = KindPrice(g.state, o.code);
        PlaySoundEntry(g.sound, kSoundGroup, kSoundKey, false);
        PlayDeathFrames(g, static_cast<int>(i));
        // A kind without death frames would stand dying for ever: it goes
        // after one short frame instead.
        if (pool[i].frames.empty())
            pool[i].frames.push_back(PairEntry{50, 0, 0});
        if (price > 0) {
            EarnMoney(g.state, price / 2);
            ShowMoney(g, g.state.m_nMoney, true);
        }
        return true;
    }
    return false;
}
