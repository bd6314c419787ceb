// The three cursors: cursor3 the ordinary pointer, cursor1 over the passing
// visitor, cursor2 a spare hand. Written in the .cur format with their hot spots.

#include "CurFormat.h"
#include "Pack.h"

namespace {

// Draws three small pointers and turns each into cursor file bytes for the pack. ToCur copies the
// canvas row by row from the top, the order curformat::Write expects, and passes on the width as
// the size, so a canvas must be square. The hot spots are given apart from the drawings, in
// MakeCursors, and must be changed along with them.
std::string ToCur(const Canvas& c, int hotX, int hotY)
{
    std::vector<curformat::Pixel> px(size_t(c.W()) * c.H());
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            const Rgba p = c.Get(x, y);
            px[size_t(y) * c.W() + x] = {p.r, p.g, p.b, p.a};
        }
    return curformat::Write(c.W(), px, hotX, hotY);
}

Canvas Arrow()
{
    Canvas c(32, 32, {}, 1);
    c.PolygonOutlined({{2, 2}, {2, 24}, {8, 19}, {13, 29}, {17, 27}, {12, 17}, {20, 17}}, Rgba{250, 250, 240, 255},
                      Rgba{20, 60, 20, 255}, 2);
    return c;
}

Canvas Target()
{
    Canvas c(32, 32, {}, 1);
    c.EllipseOutlined(16, 16, 10, 10, Rgba{0, 0, 0, 0}, Rgba{230, 40, 40, 255}, 3);
    c.Line(16, 1, 16, 31, 2, Rgba{230, 40, 40, 255});
    c.Line(1, 16, 31, 16, 2, Rgba{230, 40, 40, 255});
    c.Ellipse(16, 16, 2, 2, Rgba{255, 255, 255, 255});
    return c;
}

Canvas Hand()
{
    Canvas c(32, 32, {}, 1);
    c.RoundRectOutlined(8, 12, 18, 16, 6, Rgba{250, 220, 180, 255}, Rgba{60, 40, 20, 255}, 2);
    c.RoundRectOutlined(8, 2, 6, 16, 3, Rgba{250, 220, 180, 255}, Rgba{60, 40, 20, 255}, 2);
    return c;
}

}  // namespace

void MakeCursors(Pack& pack)
{
    // Each hot spot matches its drawing: 16, 16 is where the target's lines cross, 11, 3 the tip
    // of the finger, and 2, 2 the arrow's first corner.
    pack.Bytes("gameresource/cur/cursor1.cur", ToCur(Target(), 16, 16));
    pack.Bytes("gameresource/cur/cursor2.cur", ToCur(Hand(), 11, 3));
    pack.Bytes("gameresource/cur/cursor3.cur", ToCur(Arrow(), 2, 2));
}
