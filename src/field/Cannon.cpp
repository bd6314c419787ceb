// The cannon at the left edge and the one seed it fires: the upkeep of its
// picture, aiming at the pointer, firing for money, and the seed's flight
// across the field hurting every enemy it passes.
#include "field/Cannon.h"

#include <cmath>

#include "field/Money.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/Random.h"
#include "sound/SoundTable.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The open rectangle -1 < x < 1, 0 < y < 2: its bounds do not belong to it.
bool InAimingZone(float x, float y)
{
    return -1 < x && x < 1 && 0 < y && y < 2;
}

// The step is copied from the cannon at launch, so turning the cannon afterwards does not bend the
// path of a seed already on its way.
void LaunchSeed(GameContext& g)
{
    SeedState& seed = g.state.m_seed;
    seed.cx = 0.25f;
    seed.cy = 0.5f;
    seed.cz = 2.0f;
    seed.inFlight = true;
    for (int i = 0; i < 3; ++i)
        seed.step[i] = g.state.m_cannon.aimStep[i];
    g.draw.RotateObject(seed.objectId, -0.25f, 0.5f, 0, 0, 0, 1, g.state.m_cannon.aimAngle);
}

// Takes 10 hit points but kills nobody: CreatureStep starts the death at the enemy's next step,
// once the points are below 0. With 5 left the enemy goes to -5 and dies; with exactly 10 it stays
// at 0 and lives on.
void HitEnemy(GameContext& g, ObjectRecord& enemy)
{
    SeedState& seed = g.state.m_seed;
    PlaySoundEntry(g.sound, sound::kGameGroup, sound::kHit, false);
    g.draw.SetObjectImage(seed.objectId, seed.hitImage);
    // Hit points are 8 bits and subtract in 8 bits.
    enemy.antibeat = static_cast<int8_t>(static_cast<uint8_t>(enemy.antibeat) - 10u);
    // Frames play from the back of the list, so kSeedHit2 shows before kSeedHit1. FrameStep adds
    // 50 per step, so each of them is finished after one step.
    enemy.frames.clear();
    enemy.frames.push_back(PairEntry{50, 0, picture::kSeedHit1});
    enemy.frames.push_back(PairEntry{50, 0, picture::kSeedHit2});
    // Walk takes 50 off at each finished frame, so an unblocked walker stands still for these two
    // frames.
    enemy.pauseMs = 100;
    seed.hiddenAfterHit = true;
}

}  // namespace

// The first call creates the picture and a hidden aim line; later calls bring the picture back
// after HideCannonAndSeed.
void CannonUpkeep(GameContext& g)
{
    CannonState& cannon = g.state.m_cannon;
    CTesmarctrl1& ctrl = g.draw;
    if (!cannon.placed) {
        const int32_t image = ctrl.LoadImageFile(".\\gameresource\\proc\\pao.png");
        cannon.objectId = ctrl.AddImageObject(-1, 0, 2, 0, 1, 2, image);
        cannon.cx = -0.5f;
        cannon.cy = 0.5f;
        cannon.cz = 2.0f;
        cannon.placed = true;
        cannon.aimAngle = 0;
        cannon.image = image;
        cannon.shown = true;
        g.state.m_nAimLineObj = ctrl.AddLine(-0.5f, 0.5f, 3.0f, 0.5f, 0.5f, 1.9f, 10.0f, 1.0f, 1.0f, 1.0f, -1);
        ctrl.SetObjectHidden(g.state.m_nAimLineObj, true);
    }
    // Something (the clearing of the field between passes) hid the picture.
    if (!cannon.shown && cannon.image > 0) {
        ctrl.SetObjectImage(cannon.objectId, cannon.image);
        cannon.shown = true;
    }
}

// The angle in radians that turns u onto v, positive counterclockwise. From (10, 0) to (0, 1) the
// cosine is 0 and the cross product 10, giving pi/2; to (0, -1) it is -pi/2. Opposite vectors give
// -pi, and a zero vector gives NaN, which the caller must catch.
double SignedAngle(double ux, double uy, double vx, double vy)
{
    const double c = (ux * vx + uy * vy) / std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
    // Rounding can push the cosine slightly past 1 or -1, where acos would return NaN.
    if (c >= 1)
        return 0;
    if (c <= -1)
        return -kPi;
    const double h = std::acos(c);
    return ux * vy - uy * vx > 0 ? h : -h;
}

void AimCannon(GameContext& g, float x, float y)
{
    CannonState& cannon = g.state.m_cannon;
    CTesmarctrl1& ctrl = g.draw;
    if (!InAimingZone(x, y)) {
        ctrl.SetObjectHidden(g.state.m_nAimLineObj, true);
        return;
    }
    // Before CannonUpkeep has placed the cannon there is no object to turn.
    if (cannon.objectId <= 0)
        return;

    const double cx = cannon.cx, cy = cannon.cy;
    const double dx = static_cast<double>(x) - cx, dy = static_cast<double>(y) - cy;
    // At the cannon's very centre there is no direction to take (the angle
    // would be 0/0): the cannon keeps its previous aim.
    double a = cannon.aimAngle;
    bool keepAim = true;
    if (dx != 0 || dy != 0) {
        const double angle = SignedAngle(10, 0, dx, dy);
        if (std::isfinite(angle)) {
            a = angle;
            keepAim = false;
        }
    }
    // RotateObject adds to the angle the object already has, so it gets the difference alone:
    // going from 0.5 to 0.8 turns it by 0.3. A kept aim turns it by 0.
    ctrl.RotateObject(cannon.objectId, cannon.cx, cannon.cy, cannon.cz, 0, 0, 1,
                      static_cast<float>(a - cannon.aimAngle));
    if (!keepAim) {
        cannon.aimAngle = static_cast<float>(a);
        // The seed moves 0.3 units per step. At angle 0 the step is (0.3, 0), and a seed starting
        // at x 0.25 is past 10 after 33 moves.
        cannon.aimStep[0] = static_cast<float>((cx + 0.3 * std::cos(a)) - cx);
        cannon.aimStep[1] = static_cast<float>((cy + 0.3 * std::sin(a)) - cy);
        cannon.aimStep[2] = 0;
    }
    ctrl.SetObjectHidden(g.state.m_nAimLineObj, false);
    ctrl.SetLineEnds(g.state.m_nAimLineObj, cannon.cx, cannon.cy, 1.9f, static_cast<float>(cx + 12 * std::cos(a)),
                     static_cast<float>(cy + 12 * std::sin(a)), 3.0f);
}

// The first shot loads the three pictures and creates the seed's object; later shots reuse them.
void FireCannon(GameContext& g)
{
    SeedState& seed = g.state.m_seed;
    CTesmarctrl1& ctrl = g.draw;
    if (!seed.loaded) {
        const int32_t flight1 = ctrl.LoadImageFile(".\\gameresource\\proc\\guazi.png");
        seed.objectId = ctrl.AddImageObject(0, 0.25f, 3.1f, 0.5f, 0.75f, 3.1f, flight1);
        seed.flightImage = flight1;
        seed.flightImage2 = ctrl.LoadImageFile(".\\gameresource\\proc\\guazi1.png");
        seed.hitImage = ctrl.LoadImageFile(".\\gameresource\\proc\\guazi2.png");
        SpendMoney(g.state, 5);
        seed.loaded = true;
        ShowMoney(g, g.state.m_nMoney, true);
    } else if (g.state.m_nMoney > 0) {
        SpendMoney(g.state, 5);
        ShowMoney(g, g.state.m_nMoney, true);
        // A seed in flight is not called back: the money is spent for nothing.
        if (seed.inFlight)
            return;
        PlaySoundEntry(g.sound, sound::kGameGroup, sound::kSeedLaunched, false);
        // Setting the rectangle starts the placement afresh. Without it, the turn and moves of the
        // previous flight would add to those of this one.
        ctrl.SetObjectRect(seed.objectId, 0, 0.25f, 3.1f, 0.5f, 0.75f, 3.1f);
        ctrl.SetObjectImage(seed.objectId, seed.flightImage);
    }
    // With no money the seed relaunches for free, even in flight.
    LaunchSeed(g);
}

// Each call is one step of the flight: leave the field, or spend a step hidden after a hit, or
// move and test for an enemy.
void SeedFlight(GameContext& g)
{
    SeedState& seed = g.state.m_seed;
    if (!seed.loaded || !seed.inFlight)
        return;
    CTesmarctrl1& ctrl = g.draw;
    // Tested before the move, so a seed that has just crossed the edge is still drawn until the
    // next call.
    if (!(0 <= seed.cx && seed.cx <= 10 && 0 <= seed.cy && seed.cy <= 5)) {
        ctrl.SetObjectImage(seed.objectId, 0);
        seed.inFlight = false;
        seed.hiddenAfterHit = false;
        return;
    }
    if (seed.hiddenAfterHit) {
        // Still in flight.
        ctrl.SetObjectImage(seed.objectId, 0);
        seed.hiddenAfterHit = false;
        return;
    }
    ctrl.SetObjectImage(seed.objectId, seed.flightImage);
    ctrl.MoveObjectBy(seed.objectId, seed.step[0], seed.step[1], seed.step[2]);
    seed.cx += seed.step[0];
    seed.cy += seed.step[1];
    seed.cz += seed.step[2];
    // The seed's centre alone is tested, and a hit does not end the flight. An enemy 1 unit wide,
    // crossed level in steps of 0.3, is therefore hit three or four times.
    const int j = FindEnemyAt(g.state, seed.cx, seed.cy);
    if (j >= 0) {
        HitEnemy(g, g.state.m_objects[j]);
    } else {
        // A step without a hit takes one number from the shared random sequence; an even one shows
        // the first flight picture, an odd one the second.
        const int32_t r = RandInt(g.state, 0, 100);
        ctrl.SetObjectImage(seed.objectId, r % 2 == 0 ? seed.flightImage : seed.flightImage2);
    }
}

// Both objects are kept, only their pictures go: `loaded` and `placed` stay set, so nothing is
// loaded or created again. Clearing `shown` is what makes CannonUpkeep restore the cannon.
void HideCannonAndSeed(GameContext& g)
{
    SeedState& seed = g.state.m_seed;
    if (seed.inFlight) {
        g.draw.SetObjectImage(seed.objectId, 0);
        seed.inFlight = false;
    }
    CannonState& cannon = g.state.m_cannon;
    if (cannon.placed) {
        g.draw.SetObjectImage(cannon.objectId, 0);
        cannon.shown = false;
    }
}

// The lowest pool index wins where enemies overlap, and edges count as inside. The index is good
// only until the pool changes; -1 means nobody is there.
int FindEnemyAt(const GameState& state, float x, float y)
{
    for (size_t i = 0; i < state.m_objects.size(); ++i) {
        const ObjectRecord& o = state.m_objects[i];
        if (o.isFree == 0 && o.friend_ < 0 && o.x1 <= x && x <= o.x2 && o.y1 <= y && y <= o.y2)
            return static_cast<int>(i);
    }
    return -1;
}
