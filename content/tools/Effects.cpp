// Shots (group 10000) and the short effects (group 20000): explosions of
// shots, death puffs and melee strikes.

#include <cmath>
#include <string>

#include "Pack.h"

namespace {

const Rgba kInk{30, 24, 20, 255};

// The tip of the thorn stays at (58, 32) while wobble moves only its two back corners: wobble 3
// puts them at y 29 and 41, with the notch at x 18 between them. For a round shot wobble is a
// plain shift in pixels, and a negative value lifts the ball.
Canvas Shot(Rgba colour, float wobble, bool thorn)
{
    Canvas c(64, 64);
    if (thorn) {
        c.PolygonOutlined({{8, 32 - wobble}, {58, 32}, {8, 32 + wobble + 6}, {18, 32}}, colour, kInk, 2);
    } else {
        // The pale trail takes no wobble, so the ball bobs against it from one frame to the next.
        // It must be drawn first: it spans x 8 to 36 and the ball starts at x 20, so the ball
        // covers its front end.
        c.Ellipse(22, 32, 14, 8, WithAlpha(colour, 90));
        c.EllipseOutlined(36, 32 + wobble, 16, 16, colour, kInk, 3);
        c.Ellipse(31, 26 + wobble, 5, 4, Rgba{255, 255, 255, 170});
    }
    return c;
}

// A whole gourd in flight: it fills its cell, so its burst covers the cell.
Canvas GourdShot(float turn)
{
    Canvas c(64, 64);
    c.Ellipse(32, 56, 18, 4, Rgba{0, 0, 0, 50});
    c.EllipseOutlined(32, 34, 20, 17, Rgba{240, 130, 40, 255}, kInk, 3);
    // turn is an angle in radians that swings only the stem; the body stays put. The root moves by
    // 4 * sin and the tip by 10 * sin, so turn 0 stands upright and 1.2 puts the root near x 35.7
    // and the tip near 41.3. The glow repeats the tip's formula and has to change with it.
    c.Line(32 + std::sin(turn) * 4, 17, 32 + std::sin(turn) * 10, 8, 4, Rgba{110, 80, 40, 255});
    c.RadialGlow(32 + std::sin(turn) * 10, 8, 8, Rgba{255, 230, 90, 255});
    return c;
}

// A gob of slime, flying left.
Canvas Spit(float wobble)
{
    Canvas c(64, 64);
    const Rgba slime{130, 210, 70, 255};
    c.Ellipse(44, 32, 14, 6, WithAlpha(slime, 90));
    // Wobble lowers the gob and flattens it at once: 2 gives centre y 34 and a vertical radius of
    // 10 instead of 11.
    c.EllipseOutlined(28, 32 + wobble, 13, 11 - wobble * 0.5f, slime, Darker(slime, 0.5f), 2);
    c.Ellipse(24, 28 + wobble, 4, 3, Rgba{255, 255, 255, 160});
    return c;
}

// Builds a star by walking points * 2 corners around the centre, with even corners at radius size
// and odd ones at 0.45 of it. Seven points give 14 corners, each pi / 7 apart. The centre is at 48
// in a 96 pixel cell, so a size above 48 pushes tips over the edge.
Canvas Burst(Rgba colour, float size, int points, float turn)
{
    Canvas c(96, 96);
    std::vector<Pt> star;
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 ? 0.45f : 1.0f) * size;
        const float a = turn + float(M_PI) * i / points;
        star.push_back({48 + std::cos(a) * r, 48 + std::sin(a) * r});
    }
    c.PolygonOutlined(star, colour, Darker(colour, 0.5f), 2);
    c.Ellipse(48, 48, size * 0.35f, size * 0.35f, Lighter(colour, 0.6f));
    return c;
}

// One moment of a cloud: grow widens and spreads it, fade thins it out. The caller raises one
// while lowering the other.
Canvas Puff(float grow, float fade)
{
    Canvas c(128, 128);
    // fade belongs in 0 to 1: 1.0 gives alpha 230 and 0.3 about 69, while much above 1.1 the
    // product no longer fits a byte.
    const uint8_t a = uint8_t(230 * fade);
    const Rgba smoke{235, 235, 230, a};
    for (int i = 0; i < 6; ++i) {
        // 1.047 is about a sixth of a full turn, so six lobes close the ring, and adding grow
        // rotates it as it widens. At grow 1.2 a lobe reaches at most 64 + 31 + 32 = 127 of the
        // 128 pixels.
        const float ang = i * 1.047f + grow;
        c.Ellipse(64 + std::cos(ang) * 26 * grow, 70 + std::sin(ang) * 20 * grow, 20 + 10 * grow, 18 + 8 * grow, smoke);
    }
    c.Ellipse(64, 70, 24 * grow + 8, 20 * grow + 8, Rgba{255, 255, 255, a});
    // The sparks only climb as the cloud grows: the first is at y 34 for grow 0.3 and at 16 for
    // 1.2.
    for (int i = 0; i < 4; ++i)
        c.Ellipse(30.0f + i * 22, 40 - grow * 20 + i * 5, 4, 4, Rgba{255, 220, 80, a});
    return c;
}

// Strokes add up, since the loop includes phase itself: phase 0 shows one, phase 2 all three. The
// third ends at x 114, and a fourth would run past the 128 pixel width.
Canvas Slash(int phase)
{
    Canvas c(128, 64);
    const Rgba white{255, 255, 255, 230};
    for (int i = 0; i <= phase; ++i) {
        const float x = 20.0f + i * 34;
        c.Line(x, 54, x + 26, 10, 7, Rgba{170, 40, 180, 200});
        c.Line(x, 54, x + 26, 10, 3, white);
    }
    return c;
}

}  // namespace

void MakeEffects(Pack& pack)
{
    auto weapon = [&](int key, const Canvas& c) {
        pack.Png(c, "gameresource/gameimgs/weapons/w_10000_" + std::to_string(key) + ".png");
    };
    auto effect = [&](int key, const Canvas& c) {
        pack.Png(c, "gameresource/gameimgs/effects/fx_20000_" + std::to_string(key) + ".png");
    };
    const Rgba pea{120, 220, 60, 255}, ice{150, 220, 255, 255}, thorn{190, 110, 230, 255}, twin{40, 160, 70, 255};
    weapon(1, Shot(pea, 0, false));
    weapon(2, Shot(pea, -2, false));
    weapon(3, Shot(ice, 0, false));
    weapon(4, Shot(ice, -2, false));
    weapon(5, Shot(thorn, 3, true));
    weapon(6, Shot(thorn, -3, true));
    weapon(7, Shot(twin, 0, false));
    weapon(8, Shot(twin, -2, false));
    const Rgba sprout{190, 240, 120, 255}, star{250, 200, 40, 255}, pit{150, 90, 50, 255}, slime{130, 210, 70, 255},
        gourd{250, 150, 50, 255};
    weapon(9, Shot(sprout, 0, false));
    weapon(10, Shot(sprout, -1, false));
    weapon(11, Shot(star, 0, false));
    weapon(12, Shot(star, -2, false));
    weapon(13, Spit(0));
    weapon(14, Spit(2));
    weapon(15, Shot(pit, 0, false));
    weapon(16, Shot(pit, -2, false));
    weapon(10030, GourdShot(0));
    weapon(10031, GourdShot(1.2f));

    // Each shot's burst is a pair, the second picture larger and slightly turned, so the star
    // seems to spin as it opens.
    effect(1, Burst(pea, 26, 7, 0));
    effect(2, Burst(pea, 40, 7, 0.3f));
    effect(3, Burst(ice, 28, 6, 0));
    effect(4, Burst(ice, 42, 6, 0.4f));
    effect(5, Burst(thorn, 30, 9, 0));
    effect(6, Burst(thorn, 44, 9, 0.2f));
    effect(7, Burst(twin, 28, 7, 0));
    effect(8, Burst(twin, 42, 7, 0.3f));
    effect(9, Burst(gourd, 38, 10, 0));
    effect(10, Burst(gourd, 47, 12, 0.2f));
    effect(15, Burst(slime, 24, 5, 0));
    effect(16, Burst(slime, 36, 5, 0.5f));
    effect(17, Burst(star, 26, 8, 0));
    effect(18, Burst(star, 40, 8, 0.3f));
    effect(11, Puff(0.3f, 1.0f));
    effect(12, Puff(0.6f, 0.9f));
    effect(13, Puff(0.9f, 0.6f));
    effect(14, Puff(1.2f, 0.3f));
    // A melee unit's strike plays its weapon frames as effect pictures; the
    // same pictures under 10000 keep the data check's weapon-picture rule content.
    for (int k = 0; k < 3; ++k)
        weapon(21 + k, Slash(k));
    effect(21, Slash(0));
    effect(22, Slash(1));
    effect(23, Slash(2));
}
