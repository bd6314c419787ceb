#include "game/KindFigures.h"

#include <algorithm>
#include <cmath>

#include "game/ObjectRecord.h"

namespace {

// A frame ends on the first 50 ms tick whose elapsed time reaches its
// duration, so even a frame of 0 ms holds one tick.
int64_t TicksOfFrame(int32_t ms)
{
    return std::max<int64_t>(1, (int64_t(ms) + 49) / 50);
}

// The shots of one attack as the firing counts them: one per shot of every
// direction, a single one without directions, one strike without a flight.
int32_t HitsPerAttack(const ObjectRecord& k)
{
    if (k.weaponspeed <= 0 || k.weapondirnum.empty())
        return 1;
    int64_t n = 0;
    for (const PairEntry& e : k.weapondirnum)
        n += std::clamp<int32_t>(e.extra, 0, 1000);
    return int32_t(std::min<int64_t>(n, 1000000));
}

// A walker moves `speed` along its direction each time it finishes a frame
// of its walk; one more tick refills the walk when the list runs out.
double SecondsPerCell(const ObjectRecord& k)
{
    if (k.normal.empty())
        return 0;
    const double length = std::sqrt(double(k.vector[0]) * k.vector[0] + double(k.vector[1]) * k.vector[1]);
    const double perMove = double(k.speed) * length;
    if (!(perMove > 0))
        return 0;
    int64_t ticks = 1;
    for (const PairEntry& f : k.normal)
        ticks += TicksOfFrame(f.value);
    const double cellsPerRound = perMove * double(k.normal.size());
    return double(ticks) * 0.05 / cellsPerRound;
}

}  // namespace

KindFigures FiguresOf(const ObjectRecord& kind)
{
    KindFigures f;
    f.price = kind.createstar;
    f.coolDownSeconds = kind.createtime;
    f.hitPoints = kind.antibeat;
    f.damage = kind.beat;
    f.reach = int32_t(kind.attackbnd);
    f.attacks = !kind.weapon.empty() || !kind.beataction.empty();
    f.hitsPerAttack = f.attacks ? HitsPerAttack(kind) : 0;
    f.walks = kind.movetype == 1;
    f.secondsPerCell = f.walks ? SecondsPerCell(kind) : 0;
    f.shots = kind.beattimes;
    f.feedPrice = kind.eatstar;
    return f;
}
