#include "platform/sdl/ViewTransform.h"

#include <algorithm>

#include "draw/SceneModel.h"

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
