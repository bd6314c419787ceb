#pragma once
// Where the scene lands in the window: the view box that ZoomExtents fitted is
// scaled to fit the window with its aspect kept, centred, then shifted by the
// pan offset (in pixels). Scene y grows upward, window y downward. Plain
// arithmetic, no SDL, so it can be tested on its own.

struct SceneModel;

struct ViewTransform {
    double scale = 1;          // pixels per scene unit
    double originX = 0;        // pixel of scene x = 0
    double originY = 0;        // pixel of scene y = 0

    static ViewTransform Fit(const SceneModel& scene, int windowWidth, int windowHeight);
    static ViewTransform Fit(double viewX1, double viewY1, double viewX2, double viewY2, int panX, int panY,
                             int windowWidth, int windowHeight);

    double PixelX(double sceneX) const { return originX + sceneX * scale; }
    double PixelY(double sceneY) const { return originY - sceneY * scale; }
    double SceneX(double pixelX) const { return (pixelX - originX) / scale; }
    double SceneY(double pixelY) const { return (originY - pixelY) / scale; }
};
