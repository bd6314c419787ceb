#include "platform/sdl/ViewTransform.h"

#include <algorithm>

#include "draw/SceneModel.h"
#include "platform/sdl/Backdrop.h"

ViewTransform ViewTransform::Fit(const SceneModel& scene, int windowWidth, int windowHeight)
{
    return Fit(scene.viewX1, scene.viewY1, scene.viewX2, scene.viewY2, scene.panX, scene.panY, windowWidth,
               windowHeight);
}

ViewTransform ViewTransform::Fit(double viewX1, double viewY1, double viewX2, double viewY2, int panX, int panY,
                                 int windowWidth, int windowHeight)
{
    // A degenerate box (nothing to fit) still gives a usable, finite view.
    const double w = std::max(viewX2 - viewX1, 1e-6);
    const double h = std::max(viewY2 - viewY1, 1e-6);
    const double ww = std::max(windowWidth, 1);
    const double wh = std::max(windowHeight, 1);
    ViewTransform t;
    t.scale = std::min(ww / w, wh / h);
    const double left = (ww - w * t.scale) * 0.5;
    const double top = (wh - h * t.scale) * 0.5;
    t.originX = left - viewX1 * t.scale + panX;
    t.originY = top + viewY2 * t.scale + panY;
    return t;
}

SceneRect ViewTransform::Shown(const SceneModel& scene)
{
    // The game fits a box of about x -0.2..8 at start-up, which would cut the
    // field off where the enemies come in; the backdrop holds it and the field.
    SceneRect r{backdrop::kX1, backdrop::kY1, backdrop::kX2, backdrop::kY2};
    const bool sane = scene.viewX2 > scene.viewX1 && scene.viewY2 > scene.viewY1 && scene.viewX2 - scene.viewX1 < 1e4 &&
                      scene.viewY2 - scene.viewY1 < 1e4;
    // A box sticking out by less than this is the start-up box's own rounding
    // (-0.2001 and float), not a wish to see more.
    constexpr double kSlack = 0.01;
    if (sane) {
        if (scene.viewX1 < r.x1 - kSlack)
            r.x1 = scene.viewX1;
        if (scene.viewY1 < r.y1 - kSlack)
            r.y1 = scene.viewY1;
        if (scene.viewX2 > r.x2 + kSlack)
            r.x2 = scene.viewX2;
        if (scene.viewY2 > r.y2 + kSlack)
            r.y2 = scene.viewY2;
    }
    // Back to the backdrop's shape around the same centre.
    const double aspect = (backdrop::kX2 - backdrop::kX1) / (backdrop::kY2 - backdrop::kY1);
    const double w = r.x2 - r.x1, h = r.y2 - r.y1;
    if (w / h < aspect) {
        const double grow = (h * aspect - w) * 0.5;
        r.x1 -= grow;
        r.x2 += grow;
    } else if (w / h > aspect) {
        const double grow = (w / aspect - h) * 0.5;
        r.y1 -= grow;
        r.y2 += grow;
    }
    return r;
}

ViewTransform ViewTransform::ForWindow(const SceneModel& scene, int pixelWidth, int pixelHeight)
{
    const SceneRect r = Shown(scene);
    return Fit(r.x1, r.y1, r.x2, r.y2, scene.panX, scene.panY, pixelWidth, pixelHeight);
}
