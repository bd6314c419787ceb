// The creatures: the player's units (they stand in the left columns, facing
// right) and the enemies (they walk in from the right). One 128 x 128 picture
// per pose; a kind's key 0 is both its card and its picture when it is made.

#include <cmath>
#include <string>

#include "Pack.h"

namespace {

// Paints each creature pose from outlined shapes on a fresh canvas, back to front, so later shapes
// hide the roots of earlier ones. MakeCreatures walks the code tables and builds a Pose for each
// key; DrawUnit or DrawEnemy picks the painter by code, and the finished canvas goes to the pack
// under a name made of code and key. Painters share no changing state: all that varies comes in
// through the Pose. Each ends with Finish, which must come last because its tints lie over the
// whole creature. MakeIcons reuses one unit picture for the program icons.
const Rgba kInk{30, 24, 20, 255};
const Rgba kWhite{255, 255, 255, 255};
// The wall, code 8, is left out because it has its own shorter set of poses in MakeCreatures. Code
// 3 has no case in DrawUnit and gets the default pod.
const int kUnits[] = {1, 3, 12, 13, 16, 18, 19, 20, 34, 39, 4, 5, 6, 7};
// A code added here also needs a case in Enemy, or it is drawn as the toad king, and IsEnemy must
// accept it: 45, 46 and 47 lie below its range and are named there one by one.
const int kEnemies[] = {201, 202, 204, 205, 206, 45, 46, 47, 203, 207, 208, 209};

// lookX gives the way the eye looks: 1 right, -1 left, 0 straight ahead. It shifts the pupil by
// 0.35 of the radius, so r = 9 and lookX = 1 move it about 3 pixels right. The gleam moves with
// the pupil and is drawn last to stay on top.
void Eye(Canvas& c, float x, float y, float r, float lookX, bool angry = false, bool sad = false)
{
    c.EllipseOutlined(x, y, r, r * 1.1f, kWhite, kInk, 2);
    c.Ellipse(x + lookX * r * 0.35f, y + r * 0.1f, r * 0.5f, r * 0.55f, kInk);
    c.Ellipse(x + lookX * r * 0.35f - r * 0.15f, y - r * 0.15f, r * 0.15f, r * 0.15f, kWhite);
    // The brow slopes down towards the side the eye looks at. With lookX = 1 its left end is 1.7 r
    // above the centre and its right end 0.9 r; with lookX = 0 it is flat.
    if (angry)
        c.Line(x - r * 1.1f, y - r * 1.3f - lookX * r * 0.4f, x + r * 1.1f, y - r * 1.3f + lookX * r * 0.4f, 4, kInk);
    // This slope ignores lookX: the left end is 0.7 r above the centre, the right end 1.5 r.
    if (sad)
        c.Line(x - r * 1.1f, y - r * 1.1f + r * 0.4f, x + r * 1.1f, y - r * 1.5f, 4, kInk);
}

// The "Feed!" balloon over a hungry unit; `top` is the balloon's top edge.
void FeedBalloon(Canvas& c, const Pose& p, float top = 2)
{
    // Painters call this for any pose; without hunger the canvas stays untouched.
    if (!p.hungry)
        return;
    // The balloon spans x 6 to 76, and the word is placed at 41, its middle. If the width changes,
    // the text position must change too.
    c.RoundRectOutlined(6, top, 70, 26, 10, kWhite, kInk, 2);
    c.Text("Feed!", 41, top + 2, 16, Rgba{200, 40, 30, 255}, true, true);
}

// The marks are tested one by one, so several can lie on one picture, in the order slime, ice,
// flash. The flash comes last and therefore colours the slime and ice as well.
void Finish(Canvas& c, const Pose& p)
{
    if (p.slimed) {
        // The creature is tinted before the goo is laid on, so the goo keeps its own stronger
        // green.
        const Rgba goo{120, 200, 60, 200};
        c.Tint(Rgba{140, 210, 90, 255}, 0.35f);
        c.Curve({20, 40}, {50, 20}, {80, 60}, {110, 36}, 10, goo);
        // Four drops at x 30, 52, 74 and 96, alternating between y 52 and 62 so that they don't
        // hang in a straight row.
        for (int i = 0; i < 4; ++i)
            c.Ellipse(30.0f + i * 22, 52.0f + (i % 2) * 10, 5, 9, goo);
    }
    if (p.frozen) {
        // Tint first, then the white glints, which would otherwise turn blue with the rest.
        c.Tint(Rgba{150, 210, 255, 255}, 0.55f);
        c.Line(30, 30, 40, 20, 3, WithAlpha(kWhite, 200));
        c.Line(90, 100, 100, 92, 3, WithAlpha(kWhite, 200));
    }
    if (p.flash == 1)
        c.Tint(kWhite, 0.6f);
    if (p.flash == 2)
        c.Tint(Rgba{255, 80, 60, 255}, 0.45f);
}

// A pod on a stem: the shooters. `barrels` snouts point right.
Canvas Pod(const Pose& p, Rgba body, int barrels, bool spikes)
{
    Canvas c(128, 128);
    // y grows downwards, so a positive bob lifts the head: bob 3 gives y = 49. The stem's foot and
    // the leaves have fixed heights, so the plant stretches instead of leaving the ground.
    const float y = 52 - p.bob;
    // Stem and leaves.
    c.Line(60, y + 20, 58, 116, 9, Rgba{60, 130, 40, 255});
    c.PolygonOutlined({{58, 110}, {22, 96}, {30, 118}}, Rgba{80, 170, 60, 255}, kInk, 2);
    c.PolygonOutlined({{58, 110}, {98, 98}, {88, 120}}, Rgba{80, 170, 60, 255}, kInk, 2);
    // Units face right, so recoil is negative and pushes the snouts back to the left.
    const float recoil = p.attack ? -6.0f : 0.0f;
    if (barrels == 3) {
        // A fan: three snouts, straight and along both diagonals.
        for (int b = -1; b <= 1; ++b) {
            // The angles are -0.6, 0 and 0.6 radians. The sine is subtracted because y grows
            // downwards, so b = 1 points up. The middle tip lies at x 58 + 56 = 114, or 108 in
            // recoil; the root stays put and the snout just gets shorter.
            const float a = b * 0.6f;
            const float ex = 58 + std::cos(a) * 56 + recoil, ey = y - 4 - std::sin(a) * 56;
            // A line has no outline of its own, so a 20 wide ink line under a 14 wide coloured one
            // leaves 3 pixels of ink on each side.
            c.Line(58, y - 4, ex, ey, 20, kInk);
            c.Line(58, y - 4, ex, ey, 14, Lighter(body, 0.1f));
            c.EllipseOutlined(ex, ey, 7, 7, Darker(body, 0.5f), kInk, 2);
        }
    } else
        for (int b = 0; b < barrels; ++b) {
            // A single barrel sits at y - 6. Two sit at y - 20 and y + 6; at 22 pixels high each,
            // that leaves a gap of 4 between them.
            const float by = y - 6 + (barrels > 1 ? (b ? 12.0f : -14.0f) : 0.0f);
            c.RoundRectOutlined(72 + recoil, by - 11, 40, 22, 9, Lighter(body, 0.1f), kInk, 3);
            c.EllipseOutlined(112 + recoil, by, 6, 10, Darker(body, 0.5f), kInk, 2);
        }
    // Seven spikes run from 108 to about 292 degrees, from below the body round its back to the
    // top, which keeps the front free for the barrels. Their bases lie at radius 34 and their tips
    // at 50.
    if (spikes)
        for (int i = 0; i < 7; ++i) {
            const float a = float(M_PI) * (0.6f + i * 0.17f);
            const float cx = 58 + std::cos(a) * 34, cy = y + std::sin(a) * 34;
            c.PolygonOutlined({{cx - 6, cy}, {58 + std::cos(a) * 50, y + std::sin(a) * 50}, {cx + 6, cy}},
                              Lighter(body, 0.3f), kInk, 2);
        }
    // Drawn after barrels and spikes to cover their inner ends. It takes half the recoil, so the
    // barrel seems to slide into the body.
    c.EllipseOutlined(58 + recoil * 0.5f, y, 34, 32, body, kInk, 3);
    c.Ellipse(48, y - 14, 12, 8, WithAlpha(kWhite, 90));
    // A hungry pod stares straight ahead with a sad brow instead of looking right at the enemies.
    Eye(c, 64, y - 6, 9, p.hungry ? 0.0f : 1.0f, p.attack, p.hungry);
    if (p.hungry)
        c.Ellipse(62, y + 16, 8, 6, kInk);
    FeedBalloon(c, p, 4);
    Finish(c, p);
    return c;
}

// Sprout: a small shoot with two leaves and one short snout.
Canvas Sprout(const Pose& p)
{
    Canvas c(128, 128);
    const Rgba body{170, 225, 110, 255};
    // The head sits lower than a pod's, at 70 against 52, which makes this plant look young and
    // small.
    const float y = 70 - p.bob;
    c.Curve({62, y + 10}, {56, y + 30}, {66, y + 40}, {60, 118}, 8, Rgba{70, 140, 50, 255});
    c.PolygonOutlined({{60, 112}, {30, 100}, {40, 120}}, Rgba{90, 180, 70, 255}, kInk, 2);
    c.PolygonOutlined({{60, 112}, {92, 102}, {84, 120}}, Rgba{90, 180, 70, 255}, kInk, 2);
    const float recoil = p.attack ? -5.0f : 0.0f;
    // The snout starts at x 70, well inside the bulb, whose edge reaches 84. The bulb is drawn
    // next and hides that end, in recoil too.
    c.RoundRectOutlined(70 + recoil, y - 9, 28, 18, 7, Lighter(body, 0.1f), kInk, 3);
    c.EllipseOutlined(98 + recoil, y, 5, 8, Darker(body, 0.5f), kInk, 2);
    c.EllipseOutlined(60 + recoil * 0.5f, y, 24, 23, body, kInk, 3);
    c.PolygonOutlined({{58, y - 22}, {44, y - 46}, {70, y - 36}}, Rgba{90, 180, 70, 255}, kInk, 2);
    Eye(c, 64, y - 4, 7, p.hungry ? 0.0f : 1.0f, p.attack, p.hungry);
    FeedBalloon(c, p, 4);
    Finish(c, p);
    return c;
}

// Star flower: a ring of petals around a face; it throws seeds every way.
Canvas StarFlower(const Pose& p)
{
    Canvas c(128, 128);
    const float y = 52 - p.bob;
    c.Line(64, y + 20, 62, 118, 9, Rgba{60, 130, 40, 255});
    c.PolygonOutlined({{62, 110}, {26, 98}, {34, 120}}, Rgba{80, 170, 60, 255}, kInk, 2);
    // The petals are 45 degrees apart and 0.4 radians is about 23, so on attack they turn into the
    // gaps of the resting picture and the flower seems to spin.
    const float spin = p.attack ? 0.4f : 0.0f;
    // The petals lie at radius 32 and are 13 in size, so they reach inwards to 19. The face of
    // radius 28 must follow them to cover those inner parts.
    for (int i = 0; i < 8; ++i) {
        const float a = spin + float(M_PI) * i / 4;
        c.EllipseOutlined(64 + std::cos(a) * 32, y + std::sin(a) * 32, 13, 13, Rgba{250, 200, 40, 255}, kInk, 2);
    }
    c.EllipseOutlined(64, y, 28, 28, Rgba{240, 140, 40, 255}, kInk, 3);
    // Both eyes use lookX = 0, since this flower faces no single side; the angry brow is flat for
    // the same reason.
    Eye(c, 56, y - 4, 7, 0, p.attack, p.hungry);
    Eye(c, 74, y - 4, 7, 0, p.attack, p.hungry);
    if (p.attack)
        c.Ellipse(65, y + 14, 6, 5, kInk);
    else
        c.Curve({56, y + 12}, {62, y + 18}, {68, y + 18}, {74, y + 12}, 3, kInk);
    FeedBalloon(c, p);
    Finish(c, p);
    return c;
}

// Burst gourd: a fat orange gourd on a vine with a lit stalk.
Canvas Gourd(const Pose& p)
{
    Canvas c(128, 128);
    const Rgba body{240, 130, 40, 255};
    const float y = 70 - p.bob;
    c.Curve({20, 118}, {30, 96}, {44, 110}, {54, y + 28}, 7, Rgba{70, 140, 50, 255});
    // The lower bulb goes first so that the upper one, which carries the face, overlaps it.
    c.EllipseOutlined(64, y + 8, 40, 32, body, kInk, 3);
    c.EllipseOutlined(64, y - 26, 24, 20, body, kInk, 3);
    // The ribs bend outwards from 14 to 22 pixels off the middle and back again. For i = 0 both
    // offsets are zero, so the middle rib is straight.
    for (int i = -1; i <= 1; ++i)
        c.Curve({64.0f + i * 14, y - 20}, {64.0f + i * 22, y}, {64.0f + i * 22, y + 20}, {64.0f + i * 14, y + 38}, 2,
                Darker(body, 0.7f));
    c.Line(64, y - 46, 70, y - 58, 5, Rgba{110, 80, 40, 255});
    // The glow is centred just above the stalk's tip at y - 58; if the stalk moves, the glow has
    // to follow.
    if (p.attack)
        c.RadialGlow(70, y - 60, 18, Rgba{255, 220, 80, 255});
    Eye(c, 56, y - 28, 6, 1.0f, p.attack, p.hungry);
    Eye(c, 74, y - 28, 6, 1.0f, p.attack, p.hungry);
    c.Curve({54, y - 14}, {60, y - 9}, {68, y - 9}, {74, y - 14}, 3, kInk);
    FeedBalloon(c, p);
    Finish(c, p);
    return c;
}

// Glutton: a round brown bulb with a wide mouth, always about to be hungry.
Canvas Glutton(const Pose& p)
{
    Canvas c(128, 128);
    const Rgba body{170, 110, 70, 255};
    const float y = 60 - p.bob;
    c.Line(58, y + 30, 58, 118, 10, Rgba{60, 130, 40, 255});
    c.PolygonOutlined({{58, 110}, {20, 98}, {28, 120}}, Rgba{80, 170, 60, 255}, kInk, 2);
    c.PolygonOutlined({{58, 110}, {98, 98}, {90, 120}}, Rgba{80, 170, 60, 255}, kInk, 2);
    c.EllipseOutlined(60, y, 42, 38, body, kInk, 3);
    // Half the height of the mouth. Attack is tested first, so a pose that is both attacking and
    // hungry gets the wider 16.
    const float open = p.attack ? 16.0f : (p.hungry ? 12.0f : 5.0f);
    c.EllipseOutlined(82, y + 10, 18, open, Rgba{110, 30, 40, 255}, kInk, 3);
    // The tongue scales with the mouth and ends 0.8 of the opening below its centre, so it stays
    // inside the lip: 12.8 of 16 on attack, 4 of 5 at rest.
    c.Ellipse(82, y + 10 + open * 0.4f, 10, open * 0.4f, Rgba{230, 110, 120, 255});
    Eye(c, 56, y - 14, 9, 1.0f, p.attack, p.hungry);
    Eye(c, 80, y - 16, 7, 1.0f, p.attack, p.hungry);
    FeedBalloon(c, p);
    Finish(c, p);
    return c;
}

// The wall reads neither bob, attack nor hunger and has no balloon. Apart from the marks Finish
// adds, its one change is the worried face.
Canvas Wall(const Pose& p)
{
    Canvas c(128, 128);
    const Rgba stone{150, 145, 135, 255};
    c.RoundRectOutlined(16, 14, 96, 106, 18, stone, kInk, 4);
    // Joints between the rows lie at y 44, 70 and 96. The upright joints that follow are at x 64,
    // 44 and 84, shifted from row to row as in real masonry.
    for (int i = 0; i < 3; ++i)
        c.Line(22, 44 + i * 26, 106, 44 + i * 26, 2, Darker(stone, 0.75f));
    c.Line(64, 18, 64, 44, 2, Darker(stone, 0.75f));
    c.Line(44, 44, 44, 70, 2, Darker(stone, 0.75f));
    c.Line(84, 70, 84, 96, 2, Darker(stone, 0.75f));
    Eye(c, 50, 60, 10, p.worried ? 0.5f : 1.0f, false, p.worried);
    Eye(c, 82, 60, 10, p.worried ? 0.5f : 1.0f, false, p.worried);
    if (p.worried)
        c.Ellipse(66, 88, 10, 7, kInk);
    else
        c.Line(54, 88, 78, 86, 4, kInk);
    Finish(c, p);
    return c;
}

// Attack and hunger share the same open jaws; what tells them apart is the brow and the balloon.
Canvas Chomper(const Pose& p)
{
    Canvas c(128, 128);
    const Rgba body{150, 60, 170, 255};
    const float y = 54 - p.bob;
    c.Line(46, y + 20, 48, 118, 9, Rgba{60, 130, 40, 255});
    c.PolygonOutlined({{48, 112}, {14, 100}, {22, 120}}, Rgba{80, 170, 60, 255}, kInk, 2);
    c.EllipseOutlined(56, y, 40, 34, body, kInk, 3);
    if (p.attack || p.hungry) {
        // The open mouth is a wedge that widens to the right and reaches x 118, past the head's
        // edge at 96. It comes after the head so that it cuts into it.
        c.PolygonOutlined({{60, y}, {118, y - 34}, {118, y + 30}}, Rgba{120, 20, 40, 255}, kInk, 3);
        // The teeth follow the widening jaws: from one to the next the upper roots rise by 6 and
        // the lower ones sink by 5, so the upper row starts at y - 8 and ends near y - 26.
        for (int i = 0; i < 4; ++i) {
            c.Polygon({{72.0f + i * 12, y - 8 - i * 6}, {78.0f + i * 12, y - i * 5}, {84.0f + i * 12, y - 10 - i * 6}}, kWhite);
            c.Polygon({{72.0f + i * 12, y + 8 + i * 5}, {78.0f + i * 12, y + i * 4}, {84.0f + i * 12, y + 9 + i * 5}}, kWhite);
        }
    } else {
        c.Line(70, y + 4, 94, y + 2, 4, kInk);
        for (int i = 0; i < 3; ++i)
            c.Polygon({{72.0f + i * 8, y + 2}, {76.0f + i * 8, y + 9}, {80.0f + i * 8, y + 2}}, kWhite);
    }
    Eye(c, 50, y - 14, 9, 1.0f, p.attack, p.hungry);
    FeedBalloon(c, p);
    Finish(c, p);
    return c;
}

// Cannon pod: a squat dark pod behind one great barrel.
Canvas CannonPod(const Pose& p)
{
    Canvas c(128, 128);
    const Rgba body{90, 100, 60, 255};
    const float y = 60 - p.bob;
    c.Line(52, y + 20, 50, 116, 11, Rgba{60, 130, 40, 255});
    c.PolygonOutlined({{50, 110}, {14, 96}, {22, 118}}, Rgba{80, 170, 60, 255}, kInk, 2);
    c.PolygonOutlined({{50, 110}, {90, 98}, {82, 120}}, Rgba{80, 170, 60, 255}, kInk, 2);
    // The strongest kick of the shooters, 10 pixels against 6 for a pod. Only the barrel moves;
    // the body stays where it is.
    const float recoil = p.attack ? -10.0f : 0.0f;
    c.RoundRectOutlined(64 + recoil, y - 20, 56, 36, 12, Darker(body, 0.8f), kInk, 4);
    // The mouth's right edge lies at 118 + 8 = 126, almost at the canvas's edge, so a longer
    // barrel would be cut off.
    c.EllipseOutlined(118 + recoil, y - 2, 8, 16, kInk, kInk, 2);
    c.EllipseOutlined(50, y, 38, 36, body, kInk, 4);
    c.Ellipse(38, y - 16, 12, 8, WithAlpha(kWhite, 90));
    // The angry flag is fixed at true, so this pod scowls even at rest.
    Eye(c, 56, y - 8, 10, p.hungry ? 0.0f : 1.0f, true, p.hungry);
    if (p.hungry)
        c.Ellipse(54, y + 18, 8, 6, kInk);
    FeedBalloon(c, p, 4);
    Finish(c, p);
    return c;
}

// Thistle: a spiky purple head that stabs whatever comes close.
Canvas Thistle(const Pose& p)
{
    Canvas c(128, 128);
    const Rgba head{180, 70, 200, 255};
    const float y = 50 - p.bob;
    c.Line(56, y + 20, 56, 118, 9, Rgba{60, 130, 40, 255});
    c.PolygonOutlined({{56, 100}, {18, 84}, {30, 108}}, Rgba{80, 170, 60, 255}, kInk, 2);
    c.PolygonOutlined({{56, 104}, {96, 90}, {84, 114}}, Rgba{80, 170, 60, 255}, kInk, 2);
    const float reach = p.attack ? 18.0f : 0.0f;
    // Nine spines cover the front half, from straight up to straight down in steps of 22.5
    // degrees.
    for (int i = 0; i < 9; ++i) {
        const float a = float(M_PI) * (-0.5f + i * 0.125f);
        // The neighbours of the middle spine lie at about 0.39 radians, outside the 0.3 limit, so
        // just the one pointing straight ahead grows, from 44 to 62. Its tip then reaches x 118.
        const float len = 44 + (std::fabs(a) < 0.3f ? reach : 0.0f);
        // The base corners lie at radius 24, inside the head of radius 28 drawn afterwards, so no
        // gap shows between spine and head.
        c.PolygonOutlined({{56 + std::cos(a + 0.15f) * 24, y + std::sin(a + 0.15f) * 24},
                           {56 + std::cos(a) * len, y + std::sin(a) * len},
                           {56 + std::cos(a - 0.15f) * 24, y + std::sin(a - 0.15f) * 24}},
                          Rgba{230, 200, 240, 255}, kInk, 2);
    }
    c.EllipseOutlined(56, y, 28, 28, head, kInk, 3);
    c.EllipseOutlined(56, y + 26, 22, 10, Rgba{90, 160, 70, 255}, kInk, 2);
    Eye(c, 62, y - 4, 8, p.hungry ? 0.0f : 1.0f, p.attack, p.hungry);
    FeedBalloon(c, p);
    Finish(c, p);
    return c;
}

// Spreads the legs evenly from x0 to x1: four legs from 40 to 100 stand at 40, 60, 80 and 100.
// Neighbours are half a cycle apart and swing in opposite directions: at step 0.25 the first foot
// moves 7 right and the second 7 left. At step 0 they all hang straight.
void Legs(Canvas& c, float x0, float x1, float y, float step, Rgba colour, int count)
{
    for (int i = 0; i < count; ++i) {
        // The max keeps a single leg from dividing by zero; it then stands at x0.
        const float x = x0 + (x1 - x0) * i / std::max(1, count - 1);
        const float swing = std::sin((step + i * 0.5f) * 2 * float(M_PI)) * 7;
        c.Line(x, y, x + swing, y + 16, 5, colour);
    }
}

// Enemies face left, so their eyes use lookX = -1. Legs takes no bob: the feet stay on the ground
// while the body above them rises.
Canvas Enemy(int code, const Pose& p)
{
    Canvas c(128, 128);
    // The lunge goes left, towards the units. Most cases add it to the head alone, which stretches
    // the creature forwards while its body stays.
    const float lean = p.attack ? -8.0f : 0.0f;
    // The absolute sine lifts the body twice per walking cycle: steps 0, 0.25, 0.5 and 0.75 give
    // 0, 3, 0 and 3 pixels, on top of the pose's own bob.
    const float bob = p.bob + std::fabs(std::sin(p.step * 2 * float(M_PI))) * 3;
    switch (code) {
    case 201: {  // grub: a fat orange caterpillar
        const Rgba body{240, 140, 40, 255};
        Legs(c, 40, 100, 96, p.step, kInk, 4);
        // Counts down from the tail so that the head, i = 0, is drawn last and lies over the body.
        // The head alone leans, and it sits 10 pixels higher.
        for (int i = 3; i >= 0; --i)
            c.EllipseOutlined(44 + i * 18 + (i == 0 ? lean : 0), 82 - bob - (i == 0 ? 10 : 0), 22, 22,
                              i % 2 ? Darker(body, 0.85f) : body, kInk, 3);
        Eye(c, 36 + lean, 62 - bob, 8, -1, true);
        if (p.attack)
            c.Ellipse(24 + lean, 82 - bob, 8, 8, kInk);
        c.Line(40 + lean, 50 - bob, 30 + lean, 30 - bob, 3, kInk);
        c.Ellipse(30 + lean, 30 - bob, 4, 4, Rgba{240, 60, 40, 255});
        break;
    }
    case 202: {  // beetle: hard blue shell
        const Rgba shell{50, 80, 170, 255};
        // Legs come before the shell, which hides where they join the body.
        Legs(c, 36, 96, 92, p.step, kInk, 3);
        c.EllipseOutlined(70, 70 - bob, 40, 30, shell, kInk, 3);
        c.Line(70, 42 - bob, 70, 98 - bob, 3, kInk);
        c.Ellipse(58, 58 - bob, 10, 6, WithAlpha(kWhite, 110));
        c.EllipseOutlined(30 + lean, 76 - bob, 16, 15, Rgba{40, 40, 60, 255}, kInk, 3);
        Eye(c, 26 + lean, 72 - bob, 6, -1, true);
        c.Line(18 + lean, 66 - bob, 4 + lean, 52 - bob - (p.attack ? 8 : 0), 4, kInk);
        break;
    }
    case 204: {  // wasp: quick and striped
        const Rgba yellow{250, 210, 40, 255};
        const float flap = std::sin(p.step * 4 * float(M_PI)) * 10;
        c.EllipseOutlined(74, 40 - bob - flap, 18, 28, WithAlpha(Rgba{220, 240, 255, 255}, 170), kInk, 2);
        c.EllipseOutlined(72, 76 - bob, 36, 22, yellow, kInk, 3);
        for (int i = 0; i < 3; ++i)
            c.Line(66 + i * 14, 56 - bob, 66 + i * 14, 96 - bob, 6, kInk);
        c.PolygonOutlined({{106, 76 - bob}, {124, 80 - bob}, {106, 86 - bob}}, kInk, kInk, 1);
        c.EllipseOutlined(32 + lean, 72 - bob, 16, 16, yellow, kInk, 3);
        Eye(c, 28 + lean, 68 - bob, 7, -1, true);
        Legs(c, 56, 88, 96, p.step, kInk, 3);
        break;
    }
    case 205: {  // snail: a heavy shell that takes a beating
        const Rgba shell{170, 110, 60, 255};
        // The foot takes just 0.3 of the bob, so it seems stuck to the ground while the shell
        // rocks above it.
        c.EllipseOutlined(64, 102 - bob * 0.3f, 54, 12, Rgba{170, 190, 120, 255}, kInk, 3);
        c.EllipseOutlined(76, 66 - bob, 38, 36, shell, kInk, 4);
        // Three rings shrink from 26 to 17 to 8 across, each shifted 3 right and 2 down and a
        // little lighter, which together read as a spiral.
        for (int i = 0; i < 3; ++i)
            c.EllipseOutlined(76 + i * 3, 66 - bob + i * 2, 26.0f - i * 9, 24.0f - i * 8, Darker(shell, 0.8f + i * 0.07f), kInk, 2);
        c.EllipseOutlined(26 + lean, 84 - bob, 16, 20, Rgba{170, 190, 120, 255}, kInk, 3);
        c.Line(22 + lean, 66 - bob, 14 + lean, 40 - bob, 4, kInk);
        c.Line(32 + lean, 66 - bob, 34 + lean, 40 - bob, 4, kInk);
        Eye(c, 14 + lean, 38 - bob, 6, -1, true);
        Eye(c, 34 + lean, 38 - bob, 6, -1, true);
        break;
    }
    case 45: {  // slime slug: green, glistening, leaves a trail
        const Rgba skin{120, 190, 80, 255};
        // The trail lies behind the slug, to the right, and takes no bob because it is on the
        // ground. It is drawn first so that the body covers its start.
        c.Curve({60, 108}, {80, 112}, {100, 108}, {124, 110}, 6, WithAlpha(Rgba{180, 240, 160, 255}, 150));
        // Half the bob for the belly and all of it for the head, so the slug seems to rear up as
        // it crawls.
        c.EllipseOutlined(70, 88 - bob * 0.5f, 50, 18, skin, kInk, 3);
        c.EllipseOutlined(34 + lean, 70 - bob, 20, 26, skin, kInk, 3);
        c.Line(28 + lean, 48 - bob, 20 + lean, 28 - bob, 4, kInk);
        c.Line(40 + lean, 48 - bob, 44 + lean, 28 - bob, 4, kInk);
        Eye(c, 20 + lean, 26 - bob, 6, -1, true);
        Eye(c, 44 + lean, 26 - bob, 6, -1, true);
        for (int i = 0; i < 3; ++i)
            c.Ellipse(64.0f + i * 18, 82 - bob * 0.5f, 5, 3, WithAlpha(kWhite, 120));
        if (p.attack)
            c.EllipseOutlined(16 + lean, 76 - bob, 9, 7, Rgba{80, 160, 40, 255}, kInk, 2);
        break;
    }
    case 46: {  // ram beetle: red shell and a big horn
        const Rgba shell{190, 50, 40, 255};
        Legs(c, 40, 100, 92, p.step, kInk, 3);
        c.EllipseOutlined(74, 70 - bob, 42, 30, shell, kInk, 3);
        c.Line(74, 42 - bob, 74, 98 - bob, 3, kInk);
        c.EllipseOutlined(34 + lean, 76 - bob, 18, 16, Rgba{60, 30, 30, 255}, kInk, 3);
        c.PolygonOutlined({{26 + lean, 70 - bob}, {(p.attack ? 0.0f : 4.0f) + lean, 44 - bob}, {36 + lean, 64 - bob}},
                          Rgba{230, 220, 190, 255}, kInk, 2);
        Eye(c, 34 + lean, 78 - bob, 6, -1, true);
        break;
    }
    case 47: {  // ant: small, black, quick
        const Rgba body{50, 40, 40, 255};
        Legs(c, 50, 90, 96, p.step * 2, kInk, 3);
        c.EllipseOutlined(96, 82 - bob, 22, 16, body, kInk, 2);
        c.EllipseOutlined(66, 82 - bob, 12, 10, body, kInk, 2);
        c.EllipseOutlined(40 + lean, 76 - bob, 16, 14, body, kInk, 2);
        c.Curve({36 + lean, 64 - bob}, {30 + lean, 50 - bob}, {22 + lean, 46 - bob}, {16 + lean, 50 - bob}, 3, kInk);
        Eye(c, 34 + lean, 74 - bob, 5, -1, true);
        if (p.attack)
            c.Line(24 + lean, 84 - bob, 14 + lean, 88 - bob, 4, Rgba{200, 60, 40, 255});
        break;
    }
    case 203: {  // moth: grey, dusty, fluttering fast and low
        const Rgba wing{170, 160, 150, 230};
        const float flap = std::sin(p.step * 4 * float(M_PI)) * 14;
        c.EllipseOutlined(78, 50 - bob - flap, 30, 22, wing, kInk, 2);
        c.EllipseOutlined(84, 58 - bob + flap * 0.5f, 22, 16, Darker(wing, 0.85f), kInk, 2);
        c.Ellipse(78, 50 - bob - flap, 8, 6, Rgba{110, 90, 80, 255});
        c.EllipseOutlined(66, 78 - bob, 34, 14, Rgba{140, 120, 100, 255}, kInk, 3);
        c.EllipseOutlined(32 + lean, 76 - bob, 14, 14, Rgba{150, 130, 110, 255}, kInk, 3);
        Eye(c, 28 + lean, 72 - bob, 6, -1, true);
        c.Curve({30 + lean, 62 - bob}, {22 + lean, 48 - bob}, {14 + lean, 46 - bob}, {8 + lean, 40 - bob}, 3, kInk);
        Legs(c, 52, 84, 90, p.step, kInk, 3);
        break;
    }
    case 207: {  // armoured grub: a grub in iron plates
        const Rgba plate{120, 130, 140, 255};
        Legs(c, 40, 100, 96, p.step, kInk, 4);
        for (int i = 3; i >= 0; --i) {
            // The same layout as the plain grub's, but here the head alone keeps the orange and
            // the segments behind it become plates with a gleam.
            const float x = 44 + i * 18 + (i == 0 ? lean : 0), y = 82 - bob - (i == 0 ? 10 : 0);
            c.EllipseOutlined(x, y, 22, 22, i == 0 ? Rgba{240, 140, 40, 255} : plate, kInk, 3);
            if (i > 0)
                c.Ellipse(x - 6, y - 8, 6, 4, WithAlpha(kWhite, 140));
        }
        c.RoundRectOutlined(24 + lean, 48 - bob, 34, 14, 4, plate, kInk, 2);  // a helmet
        // Set 6 pixels lower than the plain grub's eye to make room for the helmet, whose lower
        // edge is at 62 - bob.
        Eye(c, 36 + lean, 68 - bob, 8, -1, true);
        if (p.attack)
            c.Ellipse(24 + lean, 84 - bob, 8, 8, kInk);
        break;
    }
    case 208: {  // stag beetle: dark shell and great jaws
        const Rgba shell{90, 50, 30, 255};
        Legs(c, 40, 100, 92, p.step, kInk, 3);
        c.EllipseOutlined(76, 68 - bob, 42, 30, shell, kInk, 3);
        c.Line(76, 40 - bob, 76, 96 - bob, 3, kInk);
        c.Ellipse(62, 56 - bob, 10, 6, WithAlpha(kWhite, 90));
        // Bite moves one inner control point of each jaw, the upper one up and the lower one down.
        // The jaws bulge open while their roots and tips stay in place.
        const float bite = p.attack ? 8.0f : 0.0f;
        c.Curve({30 + lean, 66 - bob}, {10 + lean, 56 - bob - bite}, {4 + lean, 64 - bob}, {12 + lean, 74 - bob}, 6, Rgba{60, 30, 20, 255});
        c.Curve({30 + lean, 82 - bob}, {10 + lean, 92 - bob + bite}, {4 + lean, 84 - bob}, {12 + lean, 76 - bob}, 6, Rgba{60, 30, 20, 255});
        // Drawn after the jaws to cover their roots at x 30.
        c.EllipseOutlined(38 + lean, 74 - bob, 16, 15, Rgba{70, 40, 30, 255}, kInk, 3);
        Eye(c, 36 + lean, 68 - bob, 6, -1, true);
        break;
    }
    case 209: {  // hornet queen: a great wasp with a crown, the last boss
        const Rgba amber{230, 150, 30, 255};
        const float flap = std::sin(p.step * 4 * float(M_PI)) * 12;
        c.EllipseOutlined(78, 34 - bob - flap, 22, 32, WithAlpha(Rgba{220, 240, 255, 255}, 170), kInk, 2);
        c.EllipseOutlined(76, 78 - bob, 44, 26, amber, kInk, 4);
        for (int i = 0; i < 4; ++i)
            c.Line(60 + i * 12, 54 - bob, 60 + i * 12, 102 - bob, 6, kInk);
        c.PolygonOutlined({{116, 76 - bob}, {127, 82 - bob}, {116, 90 - bob}}, kInk, kInk, 1);
        c.EllipseOutlined(32 + lean, 70 - bob, 20, 20, amber, kInk, 3);
        // Each corner carries the lean, because the crown sits on the head and must lunge with it.
        c.PolygonOutlined({{16 + lean, 50 - bob}, {20 + lean, 36 - bob}, {28 + lean, 46 - bob}, {34 + lean, 32 - bob},
                           {40 + lean, 46 - bob}, {48 + lean, 36 - bob}, {50 + lean, 50 - bob}},
                          Rgba{250, 220, 60, 255}, kInk, 2);
        Eye(c, 28 + lean, 68 - bob, 8, -1, true);
        Legs(c, 56, 96, 100, p.step, kInk, 3);
        break;
    }
    // Any code without a case of its own also ends here, so an unknown enemy appears as the boss
    // instead of failing.
    default: {  // 206 toad king: the boss
        const Rgba skin{110, 140, 50, 255};
        Legs(c, 34, 94, 100, p.step, Darker(skin, 0.6f), 2);
        c.EllipseOutlined(66, 76 - bob, 54, 40, skin, kInk, 4);
        c.Ellipse(70, 90 - bob, 38, 18, Rgba{230, 220, 150, 255});
        Eye(c, 40 + lean, 42 - bob, 12, -1, true);
        Eye(c, 76 + lean, 42 - bob, 12, -1, true);
        c.PolygonOutlined({{40, 24 - bob}, {46, 6 - bob}, {56, 18 - bob}, {64, 2 - bob}, {72, 18 - bob},
                           {82, 6 - bob}, {88, 24 - bob}},
                          Rgba{250, 200, 40, 255}, kInk, 2);
        // The open mouth needs the lean; the closed one can leave it out, because lean is 0
        // whenever the pose is not attacking.
        if (p.attack)
            c.EllipseOutlined(26 + lean, 74 - bob, 16, 10, Rgba{150, 30, 40, 255}, kInk, 2);
        else
            c.Line(16, 72 - bob, 50, 76 - bob, 4, kInk);
        break;
    }
    }
    // One call after the switch gives each case the slime, ice and flash. There is no balloon
    // here, so hunger has no effect on an enemy.
    Finish(c, p);
    return c;
}

}  // namespace

// The range is open at the top and excludes 200 itself: 210 counts as an enemy although nothing
// here draws it specially.
bool IsEnemy(int code)
{
    // The campaign's enemies: the codes above 200 and the three small codes
    // that walk with a weapon they never fire.
    return code > 200 || code == 45 || code == 46 || code == 47;
}

// Returns string literals, so the caller must not free them. An unknown code gives "?", never
// null.
const char* CreatureName(int code)
{
    switch (code) {
    case 1: return "Sprout";
    case 19: return "Star flower";
    case 20: return "Burst gourd";
    case 34: return "Glutton";
    case 39: return "Fan pod";
    case 45: return "Slime slug";
    case 46: return "Ram beetle";
    case 47: return "Ant";
    case 3: return "Pea pod";
    case 8: return "Stone wall";
    case 12: return "Twin pod";
    case 13: return "Thorn pod";
    case 16: return "Chomper";
    case 18: return "Frost pod";
    case 201: return "Grub";
    case 202: return "Beetle";
    case 204: return "Wasp";
    case 205: return "Snail";
    case 206: return "Toad king";
    case 4: return "Cannon pod";
    case 5: return "Triple pod";
    case 6: return "Storm pod";
    case 7: return "Thistle";
    case 203: return "Moth";
    case 207: return "Armoured grub";
    case 208: return "Stag beetle";
    case 209: return "Hornet queen";
    default: return "?";
    }
}

// The pods differ just in colour, barrel count and spikes. Code 3 and any unknown code fall
// through to the plain green pod with one barrel.
Canvas DrawUnit(int code, const Pose& p)
{
    switch (code) {
    case 1: return Sprout(p);
    case 19: return StarFlower(p);
    case 20: return Gourd(p);
    case 34: return Glutton(p);
    case 39: return Pod(p, Rgba{70, 180, 140, 255}, 3, false);
    case 8: return Wall(p);
    case 12: return Pod(p, Rgba{40, 150, 60, 255}, 2, false);
    case 13: return Pod(p, Rgba{150, 80, 200, 255}, 1, true);
    case 16: return Chomper(p);
    case 18: return Pod(p, Rgba{110, 190, 240, 255}, 1, false);
    case 4: return CannonPod(p);
    case 5: return Pod(p, Rgba{230, 120, 60, 255}, 3, true);
    case 6: return Pod(p, Rgba{70, 90, 200, 255}, 2, true);
    case 7: return Thistle(p);
    default: return Pod(p, Rgba{110, 200, 70, 255}, 1, false);
    }
}

// Makes the painter reachable from outside the unnamed namespace. It doesn't check the code: a
// unit's code would come out as the toad king.
Canvas DrawEnemy(int code, const Pose& p)
{
    return Enemy(code, p);
}

void MakeCreatures(Pack& pack)
{
    // The code appears twice in the name, so code 201 with key 0 becomes c201_201_0.png.
    auto save = [&](int code, int key, const Canvas& c) {
        pack.Png(c, "gameresource/gameimgs/creatures/c" + std::to_string(code) + "_" + std::to_string(code) + "_" +
                        std::to_string(key) + ".png");
    };
    // Keys 0, 1 and 2 are the resting pose at bob 0, 3 and -1, key 3 is the attack, 5 slime and 51
    // hunger. Key 4 is not made for units.
    for (int code : kUnits) {
        save(code, 0, DrawUnit(code, {}));
        save(code, 1, DrawUnit(code, {.bob = 3}));
        save(code, 2, DrawUnit(code, {.bob = -1}));
        save(code, 3, DrawUnit(code, {.attack = true}));
        save(code, 5, DrawUnit(code, {.slimed = true}));
        save(code, 51, DrawUnit(code, {.hungry = true}));
    }
    // Keys 81 and 51 hold the same worried picture, so the wall has something to show under the
    // key that means hunger for the other units.
    save(8, 0, DrawUnit(8, {}));
    save(8, 5, DrawUnit(8, {.slimed = true}));
    save(8, 81, DrawUnit(8, {.worried = true}));
    save(8, 51, DrawUnit(8, {.worried = true}));
    for (int code : kEnemies) {
        save(code, 0, DrawEnemy(code, {}));
        // Dividing by 4.0f keeps the fraction: the steps are 0, 0.25, 0.5 and 0.75. Step 1 would
        // repeat step 0, so it is left out and the four pictures loop.
        for (int k = 1; k <= 4; ++k)
            save(code, k, DrawEnemy(code, {.step = (k - 1) / 4.0f}));
        save(code, 5, DrawEnemy(code, {.frozen = true}));
        save(code, 6, DrawEnemy(code, {.attack = true}));
        save(code, 7, DrawEnemy(code, {.bob = 2}));
        // The two flashes, white under 101 and red under 102, over the standing pose.
        save(code, 101, DrawEnemy(code, {.flash = 1}));
        save(code, 102, DrawEnemy(code, {.flash = 2}));
    }
}

// One 128 pixel drawing serves all sizes, so 256 and 512 are enlarged from it and the small ones
// shrunk. A change to unit 3 changes the program's icon too.
void MakeIcons(Pack& icons)
{
    // A pea pod on a rounded lawn tile, readable down to 16 pixels.
    Canvas art(128, 128);
    art.RoundRectOutlined(4, 4, 120, 120, 26, Rgba{120, 200, 80, 255}, kInk, 5);
    art.RoundRect(10, 70, 108, 48, 18, Rgba{100, 180, 66, 255});
    art.Draw(DrawUnit(3, {}), 0, 0);
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        Canvas c(size, size, {0, 0, 0, 0}, 1);
        c.DrawScaled(art, 0, 0, float(size), float(size));
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        icons.Png(c, "hicolor/" + dim + "/apps/tesmar.png");
    }
}
