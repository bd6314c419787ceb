// The passing visitor (two variants, four wing phases and a hit picture) and
// the bonus item (a falling seed bag that opens and pays out).

#include <cmath>
#include <string>

#include "Pack.h"

namespace {

const Rgba kInk{30, 24, 20, 255};

// Painted back to front, later shapes covering earlier ones: one wing first, then body, tail, eye
// and beak, and the other wing last, so it crosses the body.
Canvas Flyer(int variant, int phase, bool hit)
{
    Canvas c(160, 160);
    // The sine gives 0, 40, 0 and -40 for phases 0 to 3, so phases 0 and 2 draw the same wings. In
    // phase 1 the first wing's left tip moves from y 40 to y 0, and the last wing's tip from 120
    // to 140.
    const float wing = std::sin(phase * float(M_PI) / 2) * 40;  // phases 0..3
    const Rgba body = variant ? Rgba{240, 120, 190, 255} : Rgba{70, 150, 230, 255};
    const Rgba wingColour = variant ? Rgba{255, 220, 90, 220} : Rgba{200, 230, 255, 220};
    // Wings behind, a round body, a face looking left (it flies leftward).
    c.PolygonOutlined({{80, 80}, {60, 40 - wing}, {120, 30 - wing * 0.8f}}, wingColour, kInk, 3);
    c.EllipseOutlined(80, 86, 44, 30, body, kInk, 4);
    c.PolygonOutlined({{124, 80}, {156, 64}, {150, 98}}, Darker(body, 0.8f), kInk, 3);
    c.EllipseOutlined(50, 78, 12, 13, Rgba{255, 255, 255, 255}, kInk, 2);
    c.Ellipse(46, 80, 6, 7, kInk);
    c.PolygonOutlined({{30, 88}, {8, 94}, {30, 100}}, Rgba{250, 180, 40, 255}, kInk, 2);
    c.PolygonOutlined({{84, 84}, {104, 120 + wing * 0.5f}, {130, 96}}, wingColour, kInk, 3);
    if (hit) {
        // The tint comes before the labels, so they keep their full colour.
        c.Tint(Rgba{255, 255, 255, 255}, 0.35f);
        for (int i = 0; i < 5; ++i) {
            // A fifth of a turn in radians, which spreads the five labels evenly round an ellipse
            // centred on (80, 60).
            const float a = i * 1.2566f;
            c.Text("+2", 80 + std::cos(a) * 56, 60 + std::sin(a) * 50, 22, Rgba{250, 200, 40, 255}, true, true, 2, kInk);
        }
    }
    return c;
}

// The closed bag returns early, so pulse has an effect only when open is above 0.
Canvas Bag(int open, bool pulse)
{
    Canvas c(96, 96);
    const Rgba cloth{200, 150, 90, 255};
    if (open == 0) {
        c.EllipseOutlined(48, 58, 30, 30, cloth, kInk, 3);
        c.PolygonOutlined({{34, 30}, {62, 30}, {70, 14}, {26, 14}}, cloth, kInk, 3);
        c.Line(32, 32, 64, 32, 5, Rgba{200, 40, 40, 255});
        c.Text("$", 48, 42, 30, Rgba{250, 220, 60, 255}, true, true, 2, kInk);
        return c;
    }
    // Opening (1..4), then two pulse pictures of coins.
    const float spread = open * 6.0f;
    c.EllipseOutlined(48, 66, 30, 22, cloth, kInk, 3);
    // One coin more than the opening step: open 4 gives five, at x 30 to 66, the odd ones 6 pixels
    // higher.
    for (int i = 0; i < open + 1; ++i)
        c.EllipseOutlined(30.0f + i * 9, 42 - spread * 0.4f - (i % 2) * 6, 9, 9, Rgba{250, 210, 50, 255},
                          Rgba{160, 110, 20, 255}, 2);
    if (pulse) {
        c.RadialGlow(48, 40, 46, Rgba{255, 240, 120, 200});
        c.Text("+10", 48, 4, 26, Rgba{255, 230, 60, 255}, true, true, 2, kInk);
    }
    return c;
}

}  // namespace

void MakeVisitorAndBonus(Pack& pack)
{
    for (int variant = 0; variant < 2; ++variant) {
        const std::string group = std::to_string(70000 + variant);
        auto save = [&](int key, const Canvas& c) {
            pack.Png(c, "gameresource/gameimgs/visitor/v_" + group + "_" + std::to_string(key) + ".png");
        };
        save(70001, Flyer(variant, 0, false));
        save(70002, Flyer(variant, 1, false));
        save(70003, Flyer(variant, 2, false));
        save(70004, Flyer(variant, 3, false));
        save(70005, Flyer(variant, 1, true));
    }
    auto bonus = [&](int key, const Canvas& c) {
        pack.Png(c, "gameresource/gameimgs/bonus/b_71000_" + std::to_string(key) + ".png");
    };
    bonus(1, Bag(0, false));
    for (int k = 2; k <= 5; ++k)
        bonus(k, Bag(k - 1, false));
    // The same picture as key 5, so keys 6 and 7 differ only by the glow and the label.
    bonus(6, Bag(4, false));
    bonus(7, Bag(4, true));
}
