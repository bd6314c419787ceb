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

void LaunchSeed(GameContext& g)
{
    ObjectRecord& seed = g.state.m_seed;
    seed.cx = 0.25f;
    seed.cy = 0.5f;
    seed.cz = 2.0f;
    seed.stepMs = 1;
    for (int i = 0; i < 3; ++i)
        seed.vector[i] = g.state.m_cannon.vector[i];
    seed.speed = 0;
    g.draw.RotateObject(seed.objectId, -0.25f, 0.5f, 0, 0, 0, 1, g.state.m_cannon.speed);
}

void HitEnemy(GameContext& g, ObjectRecord& enemy)
{
    ObjectRecord& seed = g.state.m_seed;
    PlaySoundEntry(g.sound, sound::kGameGroup, sound::kHit, false);
    g.draw.SetObjectImage(seed.objectId, seed.beatslow);
    // Hit points are 8 bits and subtract in 8 bits.
    enemy.antibeat = static_cast<int8_t>(static_cast<uint8_t>(enemy.antibeat) - 10u);
    enemy.frames.clear();
    enemy.frames.push_back(PairEntry{50, 0, picture::kSeedHit1});
    enemy.frames.push_back(PairEntry{50, 0, picture::kSeedHit2});
    enemy.pauseMs = 100;
    seed.targetId = 1;
}

}  // namespace

void CannonUpkeep(GameContext& g)
{
    ObjectRecord& cannon = g.state.m_cannon;
    CTesmarctrl1& ctrl = g.draw;
    if (cannon.code == 0) {
        const int32_t image = ctrl.LoadImageFile(".\\gameresource\\proc\\pao.png");
        cannon.objectId = ctrl.AddImageObject(-1, 0, 2, 0, 1, 2, image);
        cannon.cx = -0.5f;
        cannon.cy = 0.5f;
        cannon.cz = 2.0f;
        cannon.code = 1;
        cannon.speed = 0;
        cannon.attackState = image;
        cannon.stepMs = 1;
        g.state.m_nAimLineObj = ctrl.AddLine(-0.5f, 0.5f, 3.0f, 0.5f, 0.5f, 1.9f, 10.0f, 1.0f, 1.0f, 1.0f, -1);
        ctrl.SetObjectHidden(g.state.m_nAimLineObj, true);
    }
    // Something (the clearing of the field between passes) hid the picture.
    if (cannon.stepMs == 0 && cannon.attackState > 0) {
        ctrl.SetObjectImage(cannon.objectId, cannon.attackState);
        cannon.stepMs = 1;
    }
}

double SignedAngle(double ux, double uy, double vx, double vy)
{
    const double c = (ux * vx + uy * vy) / std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
    if (c >= 1)
        return 0;
    if (c <= -1)
        return -kPi;
    const double h = std::acos(c);
    return ux * vy - uy * vx > 0 ? h : -h;
}

void AimCannon(GameContext& g, float x, float y)
{
    ObjectRecord& cannon = g.state.m_cannon;
    CTesmarctrl1& ctrl = g.draw;
    if (!InAimingZone(x, y)) {
        ctrl.SetObjectHidden(g.state.m_nAimLineObj, true);
        return;
    }
    if (cannon.objectId <= 0)
        return;

    const double cx = cannon.cx, cy = cannon.cy;
    const double dx = static_cast<double>(x) - cx, dy = static_cast<double>(y) - cy;
    // At the cannon's very centre there is no direction to take (the angle
    // would be 0/0): the cannon keeps its previous aim.
    double a = cannon.speed;
    bool keepAim = true;
    if (dx != 0 || dy != 0) {
        const double angle = SignedAngle(10, 0, dx, dy);
        if (std::isfinite(angle)) {
            a = angle;
            keepAim = false;
        }
    }
    ctrl.RotateObject(cannon.objectId, cannon.cx, cannon.cy, cannon.cz, 0, 0, 1,
                      static_cast<float>(a - cannon.speed));
    if (!keepAim) {
        cannon.speed = static_cast<float>(a);
        cannon.vector[0] = static_cast<float>((cx + 0.3 * std::cos(a)) - cx);
        cannon.vector[1] = static_cast<float>((cy + 0.3 * std::sin(a)) - cy);
        cannon.vector[2] = 0;
    }
    ctrl.SetObjectHidden(g.state.m_nAimLineObj, false);
    ctrl.SetLineEnds(g.state.m_nAimLineObj, cannon.cx, cannon.cy, 1.9f, static_cast<float>(cx + 12 * std::cos(a)),
                     static_cast<float>(cy + 12 * std::sin(a)), 3.0f);
}

void FireCannon(GameContext& g)
{
    ObjectRecord& seed = g.state.m_seed;
    CTesmarctrl1& ctrl = g.draw;
    if (seed.code == 0) {
        const int32_t flight1 = ctrl.LoadImageFile(".\\gameresource\\proc\\guazi.png");
        seed.objectId = ctrl.AddImageObject(0, 0.25f, 3.1f, 0.5f, 0.75f, 3.1f, flight1);
        seed.attackState = flight1;
        seed.pauseMs = ctrl.LoadImageFile(".\\gameresource\\proc\\guazi1.png");
        seed.beatslow = ctrl.LoadImageFile(".\\gameresource\\proc\\guazi2.png");
        SpendMoney(g, 5);
        seed.code = 1;
        ShowMoney(g, g.state.m_nMoney, true);
    } else if (g.state.m_nMoney > 0) {
        SpendMoney(g, 5);
        ShowMoney(g, g.state.m_nMoney, true);
        // A seed in flight is not called back: the money is spent for nothing.
        if (seed.stepMs == 1)
            return;
        PlaySoundEntry(g.sound, sound::kGameGroup, sound::kSeedLaunched, false);
        ctrl.SetObjectRect(seed.objectId, 0, 0.25f, 3.1f, 0.5f, 0.75f, 3.1f);
        ctrl.SetObjectImage(seed.objectId, seed.attackState);
    }
    // With no money the seed relaunches for free, even in flight.
    LaunchSeed(g);
}

void SeedFlight(GameContext& g)
{
    ObjectRecord& seed = g.state.m_seed;
    if (seed.code != 1 || seed.stepMs != 1)
        return;
    CTesmarctrl1& ctrl = g.draw;
    if (!(0 <= seed.cx && seed.cx <= 10 && 0 <= seed.cy && seed.cy <= 5)) {
        ctrl.SetObjectImage(seed.objectId, 0);
        seed.stepMs = 0;
        seed.targetId = 0;
        return;
    }
    if (seed.targetId == 1) {
        // Hidden for one tick after a hit, still in flight.
        ctrl.SetObjectImage(seed.objectId, 0);
        seed.targetId = 0;
        return;
    }
    ctrl.SetObjectImage(seed.objectId, seed.attackState);
    ctrl.MoveObjectBy(seed.objectId, seed.vector[0], seed.vector[1], seed.vector[2]);
    seed.cx += seed.vector[0];
    seed.cy += seed.vector[1];
    seed.cz += seed.vector[2];
    const int j = FindEnemyAt(g.state, seed.cx, seed.cy);
    if (j >= 0) {
        HitEnemy(g, g.state.m_objects[j]);
    } else {
        const int32_t r = RandInt(g.state, 0, 100);
        ctrl.SetObjectImage(seed.objectId, r % 2 == 0 ? seed.attackState : seed.pauseMs);
    }
}

int FindEnemyAt(const GameState& state, float x, float y)
{
    for (size_t i = 0; i < state.m_objects.size(); ++i) {
        const ObjectRecord& o = state.m_objects[i];
        if (o.isFree == 0 && o.friend_ < 0 && o.x1 <= x && x <= o.x2 && o.y1 <= y && y <= o.y2)
            return static_cast<int>(i);
    }
    return -1;
}
