#pragma once
// Where the scene lands in the window: a box of the scene is scaled to fit the
// window with its aspect kept, centred (the rest is a letterbox or pillarbox
// border), then shifted by the pan offset (in pixels). Scene y grows upward,
// window y downward. Plain arithmetic, no SDL, so it can be tested on its own.

struct SceneModel;

struct SceneRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const SceneRect&) const = default;
};

struct ViewTransform {
    double scale = 1;          // pixels per scene unit
    double originX = 0;        // pixel of scene x = 0
    double originY = 0;        // pixel of scene y = 0
    // The player's interface scale: the window's own texts and boxes over the
    // scene (counter, tooltips, menu, hints, almanac) grow by it; the scene does not.
    double textScale = 1;

    // The box ZoomExtents fitted, as the drawing control itself would show it.
    static ViewTransform Fit(const SceneModel& scene, int windowWidth, int windowHeight);
    static ViewTransform Fit(double viewX1, double viewY1, double viewX2, double viewY2, int panX, int panY,
                             int windowWidth, int windowHeight);
    // What the game window shows: the backdrop, grown to hold the fitted view
    // box should the game ever fit a larger one, kept at the backdrop's aspect.
    static SceneRect Shown(const SceneModel& scene);
    static ViewTransform ForWindow(const SceneModel& scene, int pixelWidth, int pixelHeight);

    double PixelX(double sceneX) const { return originX + sceneX * scale; }
    double PixelY(double sceneY) const { return originY - sceneY * scale; }
    double SceneX(double pixelX) const { return (pixelX - originX) / scale; }
    double SceneY(double pixelY) const { return (originY - pixelY) / scale; }
};
