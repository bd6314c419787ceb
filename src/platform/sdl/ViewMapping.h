#pragma once
// Where the scene lands in the window right now: the scene rectangle shown,
// its corners in drawable pixels, the window's size in screen points and its
// drawable size in pixels (larger on hi-DPI screens). The windowed game
// traces it whenever it changes, so a test can turn scene positions into pixels.

#include <vector>

#include "platform/Trace.h"
#include "platform/sdl/ViewTransform.h"

struct ViewMapping {
    SceneRect scene;
    double left = 0, top = 0, right = 0, bottom = 0;  // drawable pixels of the scene rectangle
    int windowWidth = 0, windowHeight = 0;
    int drawableWidth = 0, drawableHeight = 0;

    static ViewMapping Of(const ViewTransform& view, const SceneRect& scene, int windowWidth, int windowHeight,
                          int drawableWidth, int drawableHeight)
    {
        ViewMapping m;
        m.scene = scene;
        m.left = view.PixelX(scene.x1);
        m.top = view.PixelY(scene.y2);
        m.right = view.PixelX(scene.x2);
        m.bottom = view.PixelY(scene.y1);
        m.windowWidth = windowWidth;
        m.windowHeight = windowHeight;
        m.drawableWidth = drawableWidth;
        m.drawableHeight = drawableHeight;
        return m;
    }
    bool operator==(const ViewMapping&) const = default;

    // The trace record's arguments: scene x1, y1, x2, y2; pixel left, top,
    // right, bottom; window width, height; drawable width, height.
    std::vector<TraceValue> TraceArgs() const
    {
        return {scene.x1, scene.y1, scene.x2, scene.y2, left, top, right, bottom, int64_t{windowWidth},
                int64_t{windowHeight}, int64_t{drawableWidth}, int64_t{drawableHeight}};
    }
};
