// The full-window pictures: the play background with its field, the picture
// beside the executable, the opening, the finale and the failure sequence;
// the 37 frame pictures of the pass-end banner and the captions the passes' banner
// keys add; the cannon and its seed.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "Pack.h"

namespace {

const Rgba kInk{30, 24, 20, 255};
const Rgba kSkyTop{90, 160, 230, 255};
const Rgba kSkyLow{190, 225, 250, 255};

std::string Two(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

void Hills(Canvas& c, float horizon, Rgba colour, float phase)
{
    // The ground below a wavy line, sampled every few pixels.
    std::vector<Pt> curve;
    for (int x = 0; x <= c.W() + 4; x += 4)
        curve.push_back({float(x), horizon - 18 * std::sin(x * 0.012f + phase) - 10 * std::sin(x * 0.031f)});
    c.FillBelow(curve, colour);
}

void Sun(Canvas& c, float x, float y, float r)
{
    c.RadialGlow(x, y, r * 2.4f, Rgba{255, 240, 160, 150});
    c.Ellipse(x, y, r, r, Rgba{255, 220, 90, 255});
}

void Title(Canvas& c, float y, uint8_t alpha)
{
    c.Text("TESMAR", c.W() / 2.0f, y, c.W() / 8, Rgba{255, 210, 60, alpha}, true, true, 4, WithAlpha(kInk, alpha));
    c.Text("defend the garden", c.W() / 2.0f, y + c.W() / 7.0f, c.W() / 28, Rgba{255, 255, 255, alpha}, true, true,
           2, WithAlpha(kInk, alpha));
}

Canvas PlayBackground(int w, int h)
{
    Canvas c(w, h);
    const FieldMap m(w, h);
    c.VGradient(0, m.Y(5.0), kSkyTop, kSkyLow);
    Hills(c, m.Y(5.0) + 4, Rgba{120, 180, 90, 255}, 0.5f);
    // The lawn: five rows of ten cells; the six columns where units may stand
    // are brighter than the four the enemies come through.
    c.Rect(0, m.Y(5.0), float(w), float(h) - m.Y(5.0), Rgba{90, 150, 60, 255});
    for (int row = 0; row < 5; ++row)
        for (int col = -1; col < 11; ++col) {
            const bool home = col >= 0 && col <= 5;
            const bool light = (row + col) % 2 == 0;
            Rgba g = home ? (light ? Rgba{120, 200, 80, 255} : Rgba{105, 185, 70, 255})
                          : (light ? Rgba{150, 180, 90, 255} : Rgba{138, 168, 82, 255});
            if (col < 0)
                g = Rgba{190, 160, 110, 255};  // the path the cannon stands on
            c.Rect(m.X(col), m.Y(row + 1), float(m.scale) + 1, float(m.scale) + 1, g);
        }
    for (int col = 0; col <= 10; ++col)
        c.Line(m.X(col), m.Y(5), m.X(col), m.Y(0), col == 6 ? 4.0f : 1.5f, Rgba{60, 110, 40, 160});
    for (int row = 0; row <= 5; ++row)
        c.Line(m.X(0), m.Y(row), m.X(10), m.Y(row), 1.5f, Rgba{60, 110, 40, 160});
    // A fence at the left edge: what the enemies must not pass.
    for (int i = 0; i < 11; ++i) {
        const float y = m.Y(5) + i * float(m.scale) * 0.5f;
        c.RoundRectOutlined(m.X(0) - 10, y, 12, float(m.scale) * 0.45f, 3, Rgba{220, 190, 140, 255}, kInk, 2);
    }
    // Flowers along the top edge of the field.
    for (int i = 0; i < 24; ++i) {
        const float x = m.X(i * 0.45f), y = m.Y(5.0) - 4;
        c.Ellipse(x, y, 5, 5, i % 3 ? Rgba{250, 120, 160, 255} : Rgba{255, 230, 80, 255});
    }
    return c;
}

Canvas Opening(int n)
{
    // 48 pictures: the sun comes up over the garden, the title falls into
    // place, the enemies gather on the horizon, then the defenders answer.
    Canvas c(640, 360);
    const float t = (n - 1) / 47.0f;
    c.VGradient(0, 260, Mix(Rgba{20, 20, 60, 255}, kSkyTop, std::min(1.0f, t * 2)),
                Mix(Rgba{120, 60, 80, 255}, kSkyLow, std::min(1.0f, t * 2)));
    Sun(c, 480, 250 - 170 * std::min(1.0f, t * 1.6f), 34);
    Hills(c, 250, Rgba{90, 150, 70, 255}, t);
    Hills(c, 290, Rgba{70, 130, 55, 255}, 2 + t);
    if (n >= 8) {
        const float fall = std::min(1.0f, (n - 8) / 10.0f);
        Title(c, -80 + 120 * fall, uint8_t(255 * std::min(1.0f, fall * 1.5f)));
    }
    if (n >= 20) {
        // The enemies march in from the right...
        const int codes[] = {201, 204, 202, 205, 206};
        for (int i = 0; i < 5; ++i) {
            Canvas e = DrawEnemy(codes[i], {.step = (n + i) % 4 / 4.0f});
            const int x = 640 - (n - 20) * 9 + i * 70;
            c.Draw(e, x, 232 - (i % 2) * 10);
        }
    }
    if (n >= 30) {
        // ...and the defenders stand up to them.
        const int codes[] = {3, 8, 16, 18};
        for (int i = 0; i < 4; ++i) {
            Canvas u = DrawUnit(codes[i], {.bob = float((n + i) % 2) * 3});
            c.Draw(u, 10 + i * 80, 232 - std::max(0, 40 - (n - 30) * 4) - (i % 2) * 10);
        }
    }
    if (n < 47)
        c.Text("click to skip", 580, 336, 16, Rgba{255, 255, 255, 200}, false, true);
    else
        c.Text("Loading the garden...", 320, 320, 22, Rgba{255, 255, 255, 255}, true, true, 2, kInk);
    return c;
}

Canvas Finale(int n)
{
    Canvas c(640, 360);
    c.VGradient(0, 360, Rgba{20, 20, 70, 255}, Rgba{80, 40, 110, 255});
    Hills(c, 300, Rgba{40, 90, 50, 255}, 1);
    for (int i = 0; i < n + 2; ++i) {
        const float x = 80.0f + (i * 173) % 480, y = 70.0f + (i * 97) % 150;
        const Rgba colour = i % 3 == 0 ? Rgba{255, 200, 60, 255} : i % 3 == 1 ? Rgba{120, 220, 255, 255} : Rgba{255, 110, 170, 255};
        const float r = 20.0f + ((n + i) % 4) * 10;
        for (int k = 0; k < 12; ++k) {
            const float a = k * 0.5236f;
            c.Line(x, y, x + std::cos(a) * r, y + std::sin(a) * r, 3, colour);
        }
    }
    c.Text("You saved the garden!", 320, 150, 40, Rgba{255, 230, 90, 255}, true, true, 3, kInk);
    c.Text("All passes cleared - back to pass 1", 320, 210, 20, Rgba{255, 255, 255, 255}, true, true, 2, kInk);
    return c;
}

Canvas Failure(int n)
{
    Canvas c(640, 360);
    const float t = (n - 1) / 4.0f;
    c.VGradient(0, 360, Mix(Rgba{90, 60, 60, 255}, Rgba{40, 10, 10, 255}, t), Rgba{20, 10, 10, 255});
    Canvas e = DrawEnemy(201, {.step = n / 4.0f, .attack = n % 2 == 0});
    c.Draw(e, 260 - n * 30, 200);
    c.Text("The bugs got through...", 320, 110, 40, Rgba{255, 120, 100, 255}, true, true, 3, kInk);
    if (n >= 3)
        c.Text("Try the pass again", 320, 170, 22, Rgba{255, 255, 255, 255}, true, true, 2, kInk);
    return c;
}

// Frame pictures cover the 7 x 6 banner.
Canvas Star(int i)
{
    Canvas c(448, 384);
    const float r = 40.0f + i * 14;
    std::vector<Pt> star;
    for (int k = 0; k < 10; ++k) {
        const float rr = k % 2 ? r * 0.45f : r;
        const float a = -float(M_PI) / 2 + k * float(M_PI) / 5 + i * 0.1f;
        star.push_back({224 + std::cos(a) * rr, 196 + std::sin(a) * rr});
    }
    c.RadialGlow(224, 196, r * 1.6f, Rgba{255, 250, 180, 160});
    c.PolygonOutlined(star, Rgba{255, 210, 50, 255}, Rgba{200, 120, 20, 255}, 4);
    if (i >= 5)
        c.Text("Pass cleared!", 224, 300, 40, Rgba{255, 255, 255, 255}, true, true, 3, kInk);
    return c;
}

Canvas Caption(const std::string& text, const std::string& sub)
{
    Canvas c(448, 384);
    c.RoundRectOutlined(44, 130, 360, 130, 26, Rgba{255, 250, 225, 235}, Rgba{150, 100, 55, 255}, 7);
    c.Text(text, 224, 146, 50, Rgba{60, 150, 50, 255}, true, true, 3, kInk);
    if (!sub.empty())
        c.Text(sub, 224, 218, 22, Rgba{90, 60, 30, 255}, true, true);
    return c;
}

// The passes whose banner key names a k picture past k18, by that number: the
// pass each one names (the first, if two share one). Read from the campaign's
// test.ini the pack is made from.
std::map<int, int> BannersPastTheFixedOnes(const std::string& campaign)
{
    std::map<int, int> banners;
    std::ifstream in(campaign);
    int pass = 0;
    std::string line;
    auto lower = [](std::string s) {
        for (char& ch : s)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    };
    while (std::getline(in, line)) {
        line.erase(0, line.find_first_not_of(" \t"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[') {
            const std::string name = lower(line.substr(1, line.size() > 2 ? line.size() - 2 : 0));
            pass = name.rfind("pass", 0) == 0 ? std::atoi(name.c_str() + 4) : 0;
            continue;
        }
        const size_t eq = line.find('=');
        if (pass < 1 || eq == std::string::npos || lower(line.substr(0, eq)) != "banner")
            continue;
        const int k = std::atoi(line.c_str() + eq + 1);
        if (k > 18)
            banners.emplace(k, pass);
    }
    return banners;
}

Canvas Sparkle(int set, int i)
{
    Canvas c(448, 384);
    for (int k = 0; k < 8; ++k) {
        const float a = k * 0.785f + i * 0.3f;
        const float r = 60.0f + i * 25;
        const Rgba colour = set == 1 ? Rgba{255, 220, 80, 230} : Rgba{140, 220, 255, 230};
        c.Ellipse(224 + std::cos(a) * r, 192 + std::sin(a) * r * 0.8f, 10.0f - i, 10.0f - i, colour);
    }
    return c;
}

Canvas Cannon()
{
    // 1 x 1 unit, turned about its centre to follow the pointer: the barrel
    // points along +x when the angle is 0.
    Canvas c(128, 128);
    c.RoundRectOutlined(58, 48, 66, 32, 10, Rgba{90, 90, 100, 255}, kInk, 4);
    c.EllipseOutlined(122, 64, 5, 16, Rgba{60, 60, 70, 255}, kInk, 2);
    c.EllipseOutlined(56, 64, 34, 34, Rgba{150, 110, 60, 255}, kInk, 4);
    c.Ellipse(56, 64, 12, 12, Rgba{90, 60, 30, 255});
    c.Text("5$", 56, 54, 16, Rgba{255, 230, 120, 255}, true, true);
    return c;
}

Canvas Seed(int kind)
{
    Canvas c(64, 64);
    if (kind == 2) {
        for (int k = 0; k < 8; ++k) {
            const float a = k * 0.785f;
            c.Line(32, 32, 32 + std::cos(a) * 28, 32 + std::sin(a) * 28, 4, Rgba{255, 200, 60, 255});
        }
        c.Ellipse(32, 32, 12, 12, Rgba{255, 255, 200, 255});
        return c;
    }
    const float tilt = kind ? 6.0f : -6.0f;
    c.PolygonOutlined({{10, 32 - tilt}, {54, 32 + tilt}, {32, 50}}, Rgba{40, 40, 40, 255}, Rgba{240, 240, 230, 255}, 3);
    c.EllipseOutlined(32, 30, 20, 14, Rgba{60, 50, 40, 255}, Rgba{240, 240, 230, 255}, 3);
    c.Line(22, 26, 42, 26, 3, Rgba{240, 240, 230, 255});
    return c;
}

}  // namespace

void MakeBackgrounds(Pack& pack)
{
    pack.Jpg(PlayBackground(1280, 720), "gameresource/proc/bk1.jpg", 85);
    Canvas bk(640, 360);
    bk.VGradient(0, 360, Rgba{20, 30, 60, 255}, Rgba{50, 90, 60, 255});
    Title(bk, 100, 255);
    pack.Jpg(bk, "bk.jpg");
}

void MakeSequences(Pack& pack)
{
    for (int n = 1; n <= 48; ++n)
        pack.Jpg(Opening(n), "gameresource/proc/kc/S" + Two(n) + ".jpg", 75);
    for (int n = 1; n <= 8; ++n)
        pack.Jpg(Finale(n), "gameresource/proc/success/t" + Two(n) + ".jpg", 75);
    for (int n = 1; n <= 5; ++n)
        pack.Jpg(Failure(n), "gameresource/proc/fail/g" + Two(n) + ".jpg", 75);
}

void MakeFramePictures(Pack& pack)
{
    for (int i = 2; i <= 10; ++i)
        pack.Png(Star(i - 2), "gameresource/proc/xing" + Two(i) + ".png");
    // k01 and k02 are shown after every pass; k(N + 1) names pass N, the one
    // that comes next.
    pack.Png(Caption("Well done!", "Your reward is on its way"), "gameresource/proc/k01.png");
    pack.Png(Caption("Next up", "Get your defenders ready"), "gameresource/proc/k02.png");
    for (int k = 3; k <= 18; ++k)
        pack.Png(Caption("Pass " + std::to_string(k - 1), "Choose cards, then Let's go!"),
                 "gameresource/proc/k" + Two(k) + ".png");
    // Passes past 17 name their own k picture (their banner key), which the
    // game adds to the list.
    if (!pack.Source().empty())
        for (const auto& [k, pass] : BannersPastTheFixedOnes(pack.Source() + "/campaign/test.ini"))
            pack.Png(Caption("Pass " + std::to_string(pass), "Choose cards, then Let's go!"),
                     "gameresource/proc/k" + Two(k) + ".png");
    for (int set = 1; set <= 2; ++set)
        for (int i = 1; i <= 5; ++i)
            pack.Png(Sparkle(set, i), "gameresource/proc/gs_" + std::to_string(set) + "_" + std::to_string(i) + ".png");
}

void MakeCannon(Pack& pack)
{
    pack.Png(Cannon(), "gameresource/proc/pao.png");
    pack.Png(Seed(0), "gameresource/proc/guazi.png");
    pack.Png(Seed(1), "gameresource/proc/guazi1.png");
    pack.Png(Seed(2), "gameresource/proc/guazi2.png");
}
