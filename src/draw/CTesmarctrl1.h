#pragma once
// The drawing control as the game calls it: one method per operation, named
// as the control names them. Every call is written to the trace when tracing.

#include <cstdint>
#include <string>

#include "draw/SceneModel.h"

class ImageDecoder;
class FileSystem;
class TraceSink;

class CTesmarctrl1 {
public:
    CTesmarctrl1() = default;
    void Attach(ImageDecoder* images, const FileSystem* files, TraceSink* trace);

    int32_t AddBox(const double c1[3], const double c2[3]);
    void ZoomExtents();
    // Takes the id of a box, line or object, while RemoveObject takes objects only.
    bool DeleteEntity(int32_t id);
    void PanView(int16_t dx, int16_t dy);
    void NotifyWheel();
    void SetBackgroundImage(const std::string& path);
    int32_t LoadImageFile(const std::string& path);
    int32_t AddImageObject(float x1, float y1, float z1, float x2, float y2, float z2, int32_t image);
    bool MoveObjectBy(int32_t object, float dx, float dy, float dz);
    bool SetObjectImage(int32_t object, int32_t image);
    bool SetObjectRect(int32_t object, float x1, float y1, float z1, float x2, float y2, float z2);
    void RefreshView();
    bool DrawTextOnImage(int32_t image, const std::string& text, int32_t red, int32_t green, int32_t blue,
                         int32_t x, int32_t y, const std::string& font, int32_t size);
    bool AddFrameImage(const std::string& path);
    bool SetFrameImage(int32_t image, int32_t frame);
    int32_t GetObjectImage(int32_t object);
    bool SetCursorFile(const std::string& path);
    bool RotateObject(int32_t object, float px, float py, float pz, float ax, float ay, float az, float angle);
    // Here a is the width and b, c, d are red, green and blue.
    int32_t AddLine(float x1, float y1, float z1, float x2, float y2, float z2, float a, float b, float c,
                    float d, int32_t e);
    bool SetLineEnds(int32_t line, float x1, float y1, float z1, float x2, float y2, float z2);
    bool SetObjectHidden(int32_t object, bool hidden);
    bool RemoveObject(int32_t object);

    // Start-up settings whose effects the game does not rely on.
    void SetLayerWidth(const std::string& layer, double width);
    int16_t MakeColor(double red, double green, double blue);
    void SetLayerColor(const std::string& layer, int16_t color);
    void SetOption168(int16_t v);
    void SetOption157(int16_t a, int16_t b, double c);
    void SetOption429(double v);
    void SetOption73(bool v);
    void SetOption155(bool v);
    void SetOption314(bool v);
    void SetOption411(bool v);
    void SetOption419(bool v);
    void SetOption390(int32_t v);
    void SetOption403(int32_t v);
    void SetOption451(int16_t v);

    const SceneModel& Scene() const { return m_scene; }
    // Changes made through this reference raise no version counter by themselves.
    SceneModel& Scene() { return m_scene; }

private:
    void Shown() { ++m_scene.shownVersion; }
    void Reordered()
    {
        ++m_scene.orderVersion;
        ++m_scene.shownVersion;
    }
    // The trace records of the two calls the steps make for most objects at
    // every tick, kept out of them: without a call on their way they save no
    // registers when nothing traces.
    void TraceObjectImage(bool found, int32_t object, int32_t image);
    void TraceObjectRect(bool found, int32_t object, float x1, float y1, float z1, float x2, float y2, float z2);
    static bool Same(const SceneText& a, const SceneText& b)
    {
        return a.text == b.text && a.red == b.red && a.green == b.green && a.blue == b.blue && a.x == b.x &&
               a.y == b.y && a.font == b.font && a.size == b.size;
    }

    SceneModel m_scene;
    // Borrowed pointers, null until Attach; the methods test them before use.
    ImageDecoder* m_images = nullptr;
    const FileSystem* m_files = nullptr;
    TraceSink* m_trace = nullptr;
};
