// The panels and the pictures drawn over the field: the collection panel, the
// start button, the selection bar, the cool-down cover, the price labels and
// money counter, and the two pass-end banners.

#include <string>

#include "Pack.h"

namespace {

const Rgba kInk{30, 24, 20, 255};
const Rgba kWood{150, 100, 55, 255};
const Rgba kPaper{250, 236, 200, 255};

std::string Ui(int key)
{
    return "gameresource/gameimgs/ui_50000_" + std::to_string(key) + ".png";
}

Canvas CollectionPanel()
{
    // 80 pixels a scene unit: the panel is 6 x 5 units.
    Canvas c(480, 400);
    c.RoundRectOutlined(2, 2, 476, 396, 22, WithAlpha(kPaper, 240), kWood, 8);
    c.Text("Choose your defenders", 240, 6, 24, Rgba{110, 60, 20, 255}, true, true);
    // The card cells, where the panel lays out the obtained kinds: rows of
    // eight from the top left.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 8; ++col) {
            const float x = (0.6f + 0.625f * col) * 80, y = (0.5f + 0.6666667f * row) * 80;
            c.RoundRectOutlined(x, y, 48, 53, 6, Rgba{235, 215, 170, 255}, Rgba{190, 150, 100, 255}, 2);
        }
    return c;
}

Canvas StartButton(bool lit)
{
    Canvas c(384, 72);
    const Rgba face = lit ? Rgba{250, 190, 60, 255} : Rgba{90, 170, 60, 255};
    c.RoundRectOutlined(2, 2, 380, 68, 30, face, kInk, 4);
    c.RoundRect(16, 8, 352, 22, 11, WithAlpha(Rgba{255, 255, 255, 255}, 80));
    c.Text("Let's go!", 192, 12, 40, Rgba{255, 255, 255, 255}, true, true, 2, kInk);
    return c;
}

Canvas SelectionBar()
{
    // 80 pixels a unit: the bar is 6 x 1.25 units, its cards 0.75 wide from x 0.75.
    Canvas c(480, 100);
    c.RoundRectOutlined(2, 2, 476, 96, 14, Rgba{120, 80, 45, 235}, Rgba{70, 45, 25, 255}, 5);
    for (int k = 0; k < 7; ++k) {
        const float x = 60.0f + 60 * k;
        c.RoundRectOutlined(x + 2, 10, 56, 58, 6, Rgba{200, 170, 120, 255}, Rgba{70, 45, 25, 255}, 2);
        c.RoundRect(x + 6, 72, 48, 18, 6, Rgba{80, 50, 28, 255});
    }
    return c;
}

Canvas Cover()
{
    Canvas c(128, 128, Rgba{20, 20, 30, 150});
    c.Line(0, 0, 128, 0, 6, Rgba{255, 255, 255, 120});
    return c;
}

// The label pictures: the game writes the number at about (40..59, 53) in
// 38-pixel digits, and the money counter at (55, 57) in 24-pixel digits, in
// the picture's own pixels; so these stay at 128 x 128 where the sprites are
// drawn at twice their size.
Canvas Label(bool counter)
{
    Canvas c(128, 128, {0, 0, 0, 0}, 1);
    c.RoundRectOutlined(4, 40, 120, 62, 16, kPaper, Rgba{160, 110, 40, 255}, 5);
    if (counter) {
        // A coin to the left of the number.
        c.EllipseOutlined(30, 72, 18, 18, Rgba{250, 200, 50, 255}, Rgba{160, 110, 20, 255}, 3);
        c.Text("$", 30, 58, 22, Rgba{160, 110, 20, 255}, true, true);
    }
    return c;
}

Canvas Banner(const std::string& title, const std::string& line)
{
    // 7 x 6 scene units.
    Canvas c(448, 384);
    c.RoundRectOutlined(34, 120, 380, 150, 30, Rgba{255, 245, 210, 235}, kWood, 8);
    c.Text(title, 224, 140, 48, Rgba{230, 120, 20, 255}, true, true, 3, kInk);
    c.Text(line, 224, 214, 24, Rgba{90, 60, 30, 255}, true, true);
    return c;
}

// The shovel beside the selection bar: a tile like a card's with a spade on
// it; lifted, the tile glows and the spade tilts, ready to dig.
Canvas Shovel(bool lifted)
{
    Canvas c(60, 60);
    c.RoundRectOutlined(2, 2, 56, 56, 8, lifted ? Rgba{250, 210, 110, 255} : Rgba{200, 170, 120, 255},
                        Rgba{70, 45, 25, 255}, 3);
    const float tilt = lifted ? 6 : 0;
    c.Line(22 + tilt, 10, 34 - tilt, 36, 5, Rgba{120, 75, 35, 255});  // the handle
    c.Line(16 + tilt, 10, 28 + tilt, 10, 5, Rgba{120, 75, 35, 255});   // its grip
    c.PolygonOutlined({{26 - tilt, 34}, {44 - tilt, 34}, {44 - tilt, 46}, {35 - tilt, 54}, {26 - tilt, 46}},
                      Rgba{190, 195, 205, 255}, Rgba{60, 60, 70, 255}, 2);  // the blade
    return c;
}

// The pass select's arrows: a round wooden button with a triangle pointing
// back or on.
Canvas PassArrow(bool on)
{
    Canvas c(64, 72);
    c.RoundRectOutlined(2, 4, 60, 64, 20, Rgba{200, 150, 90, 255}, kInk, 3);
    const float l = on ? 22 : 42, r = on ? 44 : 20;
    c.PolygonOutlined({{l, 18}, {r, 36}, {l, 54}}, Rgba{255, 245, 220, 255}, kInk, 2);
    return c;
}

// The plate the pass number is written into (160 x 90 pixels).
Canvas PassNumber()
{
    Canvas c(160, 90, {0, 0, 0, 0}, 1);
    c.RoundRectOutlined(4, 10, 152, 70, 18, kPaper, Rgba{160, 110, 40, 255}, 4);
    return c;
}

// The endless button: a dark plate with a loop on it.
Canvas EndlessButton()
{
    Canvas c(224, 72);
    c.RoundRectOutlined(2, 2, 220, 68, 30, Rgba{110, 60, 140, 255}, kInk, 4);
    c.Text("Endless", 112, 14, 36, Rgba{255, 255, 255, 255}, true, true, 2, kInk);
    return c;
}

}  // namespace

void MakePanels(Pack& pack)
{
    pack.Png(CollectionPanel(), Ui(50001));
    pack.Png(StartButton(false), Ui(50002));
    pack.Png(StartButton(true), Ui(50003));
    pack.Png(SelectionBar(), Ui(50004));
    pack.Png(Cover(), Ui(50005));
    pack.Png(Shovel(false), Ui(50020));
    pack.Png(Shovel(true), Ui(50021));
    pack.Png(PassArrow(false), Ui(50030));
    pack.Png(PassArrow(true), Ui(50031));
    // Opened by its own name: the number is written into it.
    pack.Png(PassNumber(), "gameresource/gameimgs/d_50000_50032.png");
    pack.Png(EndlessButton(), Ui(50033));
    // 50006 is opened by its own name too: the money counter and the loading panel.
    pack.Png(Label(true), "gameresource/gameimgs/d_50000_50006.png");
    for (int key = 50007; key <= 50012; ++key)
        pack.Png(Label(false), "gameresource/gameimgs/d_50000_" + std::to_string(key) + ".png");
    pack.Png(Banner("Pass cleared!", "The garden holds."), "gameresource/gameimgs/banner_60000_60001.png");
    pack.Png(Banner("Get ready", "More are coming..."), "gameresource/gameimgs/banner_60000_60002.png");
}
