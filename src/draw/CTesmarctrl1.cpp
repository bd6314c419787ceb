/*
 * Holds the scene that callers build up through ids: boxes, lines, image objects, loaded images,
 * frame pictures and the view, all in m_scene. Nothing is drawn here; a method changes the stored
 * values and calls Reordered() where a visible item comes, goes or changes depth, or Shown() for
 * other visible changes. Because those calls depend on what was there before, the old state is
 * compared before it is overwritten or erased. Attach supplies the decoder, file system and trace
 * sink that later calls use, and operations report their result and arguments to the sink when
 * there is one.
 */
#include "draw/CTesmarctrl1.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Files.h"
#include "platform/ImageDecoder.h"
#include "platform/Trace.h"

namespace {

// These settle the type a value is traced as: floats widen to double and integers of any width to
// int64_t, so call sites need no casts.
TraceValue F(float v) { return static_cast<double>(v); }
TraceValue D(double v) { return v; }
TraceValue I(int64_t v) { return v; }
TraceValue B(bool v) { return v; }
TraceValue S(const std::string& v) { return v; }

// The depth of an object is its higher corner plus the offset moved so far: z1 = 1, z2 = 2, tz = 3
// gives 5. SetObjectRect compares it before and after to choose between Reordered() and Shown().
float DrawZ(const SceneObject& o) { return std::max(o.z1, o.z2) + o.tz; }

}  // namespace

// The arguments stand inside the test, so without a sink no strings or vectors are built for them.
// An argument with a side effect would therefore run only while tracing.
#define TRACE(op, ret, ...)                                    \
    do {                                                       \
        if (m_trace)                                           \
            m_trace->Record(op, {__VA_ARGS__}, ret);           \
    } while (0)

// The pointers are kept as given and must stay valid while the control uses them. Without a
// decoder or file system, pictures fail to load; without a sink, nothing is traced.
void CTesmarctrl1::Attach(ImageDecoder* images, const FileSystem* files, TraceSink* trace)
{
    m_images = images;
    m_files = files;
    m_trace = trace;
}

int32_t CTesmarctrl1::AddBox(const double c1[3], const double c2[3])
{
    // Boxes, lines and objects draw from this one counter, so an id names one entity whatever its
    // sort. Images are numbered separately by nextImageId.
    const int32_t id = m_scene.nextEntityId++;
    SceneBox& box = m_scene.boxes[id];
    std::copy(c1, c1 + 3, box.c1);
    std::copy(c2, c2 + 3, box.c2);
    TRACE("AddBox", I(id), std::vector<double>(c1, c1 + 3), std::vector<double>(c2, c2 + 3));
    return id;
}

void CTesmarctrl1::ZoomExtents()
{
    // The bounds start inside out, so the first item taken sets all four. With nothing in the
    // scene they stay that way and the test below leaves the view rectangle alone.
    float x1 = std::numeric_limits<float>::max(), y1 = x1;
    float x2 = std::numeric_limits<float>::lowest(), y2 = x2;
    // Both corners go into both the minimum and the maximum, so they may come in either order. A
    // box (0,0)-(10,5) and an object (12,6)-(8,4) give the view (0,0)-(12,6).
    auto take = [&](double ax, double ay, double bx, double by) {
        x1 = std::min({x1, float(ax), float(bx)});
        y1 = std::min({y1, float(ay), float(by)});
        x2 = std::max({x2, float(ax), float(bx)});
        y2 = std::max({y2, float(ay), float(by)});
    };
    for (const auto& [id, b] : m_scene.boxes)
        take(b.c1[0], b.c1[1], b.c2[0], b.c2[1]);
    // Corners are used as stored: hidden items count too, and offsets from MoveObjectBy do not.
    for (const auto& [id, o] : m_scene.objects)
        take(o.x1, o.y1, o.x2, o.y2);
    for (const auto& [id, l] : m_scene.lines)
        take(l.x1, l.y1, l.x2, l.y2);
    // This has to look at the pan before it is cleared below; clearing it moves the picture even
    // when the bounds are unchanged.
    if (m_scene.panX != 0 || m_scene.panY != 0)
        Shown();
    if (x1 <= x2 && y1 <= y2) {
        if (x1 != m_scene.viewX1 || y1 != m_scene.viewY1 || x2 != m_scene.viewX2 || y2 != m_scene.viewY2)
            Shown();
        m_scene.viewX1 = x1;
        m_scene.viewY1 = y1;
        m_scene.viewX2 = x2;
        m_scene.viewY2 = y2;
    }
    m_scene.panX = m_scene.panY = 0;
    TRACE("ZoomExtents", TraceNull{});
}

bool CTesmarctrl1::DeleteEntity(int32_t id)
{
    // Visibility is checked before the erase, as the entry is gone afterwards. Removing a hidden
    // line leaves the drawn set as it was.
    if (auto it = m_scene.lines.find(id); it != m_scene.lines.end() && !it->second.hidden)
        Reordered();
    if (const SceneObject* const o = m_scene.objects.Find(id); o && Shows(*o))
        Reordered();
    // The id can be in one of the three maps at most, so the sum of erased entries is 0 or 1.
    const bool found = m_scene.boxes.erase(id) + m_scene.lines.erase(id) + m_scene.objects.erase(id) > 0;
    TRACE("DeleteEntity", B(found), I(id));
    return found;
}

void CTesmarctrl1::PanView(int16_t dx, int16_t dy)
{
    if (dx != 0 || dy != 0)
        Shown();
    // Pans add up until ZoomExtents sets them back to zero.
    m_scene.panX += dx;
    m_scene.panY += dy;
    TRACE("PanView", TraceNull{}, I(dx), I(dy));
}

void CTesmarctrl1::NotifyWheel()
{
    ++m_scene.wheelCount;
    TRACE("NotifyWheel", TraceNull{});
}

void CTesmarctrl1::SetBackgroundImage(const std::string& path)
{
    if (path != m_scene.backgroundPath)
        Shown();
    m_scene.backgroundPath = path;
    // The path is kept in both spellings, the game's and the machine's; without a file system the
    // second is empty.
    m_scene.backgroundFile = m_files ? m_files->NativePath(path) : std::string();
    TRACE("SetBackgroundImage", TraceNull{}, S(path));
}

// Returns 0 when the picture cannot be decoded, and a failed load uses up no id. Loading one path
// twice gives two images, each with its own texts and frame.
int32_t CTesmarctrl1::LoadImageFile(const std::string& path)
{
    std::shared_ptr<const Picture> picture = m_images && m_files ? m_images->Decode(m_files->NativePath(path)) : nullptr;
    int32_t id = 0;
    if (picture) {
        id = m_scene.nextImageId++;
        SceneImage& image = m_scene.images[id];
        image.path = path;
        image.picture = std::move(picture);
    }
    TRACE("LoadImageFile", I(id), S(path));
    return id;
}

int32_t CTesmarctrl1::AddImageObject(float x1, float y1, float z1, float x2, float y2, float z2, int32_t image)
{
    const int32_t id = m_scene.nextEntityId++;
    SceneObject& o = m_scene.objects[id];
    o.x1 = x1, o.y1 = y1, o.z1 = z1, o.x2 = x2, o.y2 = y2, o.z2 = z2;
    o.image = image;
    // Asked only after the image is stored, since SetObjectImage shows that the image has a part
    // in whether an object shows.
    if (Shows(o))
        Reordered();
    TRACE("AddImageObject", I(id), F(x1), F(y1), F(z1), F(x2), F(y2), F(z2), I(image));
    return id;
}

bool CTesmarctrl1::MoveObjectBy(int32_t object, float dx, float dy, float dz)
{
    SceneObject* const entry = m_scene.objects.Find(object);
    const bool found = entry != nullptr;
    if (found) {
        SceneObject& o = *entry;
        // A change of tz changes the drawing depth, so it outranks a sideways move, which only
        // needs Shown().
        if (Shows(o) && dz != 0)
            Reordered();
        else if (Shows(o) && (dx != 0 || dy != 0))
            Shown();
        // The corners stay as they were; moves gather in the offsets until SetObjectRect clears
        // them.
        o.tx += dx;
        o.ty += dy;
        o.tz += dz;
    }
    TRACE("MoveObjectBy", B(found), I(object), F(dx), F(dy), F(dz));
    return found;
}

bool CTesmarctrl1::SetObjectImage(int32_t object, int32_t image)
{
    SceneObject* const entry = m_scene.objects.Find(object);
    const bool found = entry != nullptr;
    if (found && entry->image != image) {
        SceneObject& o = *entry;
        // Changing the image can make an object appear or vanish, so visibility is taken on both
        // sides of the assignment. A swap between two visible images needs only Shown(), and one
        // that shows neither before nor after needs no call.
        const bool before = Shows(o);
        o.image = image;
        if (before != Shows(o))
            Reordered();
        else if (before)
            Shown();
    }
    if (m_trace) [[unlikely]]
        TraceObjectImage(found, object, image);
    return found;
}

// Kept out of line so that SetObjectImage itself carries only a pointer test when no sink is
// attached.
[[gnu::noinline]] void CTesmarctrl1::TraceObjectImage(bool found, int32_t object, int32_t image)
{
    TRACE("SetObjectImage", B(found), I(object), I(image));
}

// Places the object afresh: the new corners are final, and earlier moves and turns are dropped.
bool CTesmarctrl1::SetObjectRect(int32_t object, float x1, float y1, float z1, float x2, float y2, float z2)
{
    SceneObject* const entry = m_scene.objects.Find(object);
    const bool found = entry != nullptr;
    if (found) {
        SceneObject& o = *entry;
        // Taken before the corners and tz are overwritten. An object at depth 5 through tz = 3
        // that gets corners with a highest z of 5 keeps its depth, so Shown() is enough.
        const float z = DrawZ(o);
        // Equal corners alone are not enough: an object that was moved or turned still jumps back
        // when its offsets and angle are cleared.
        const bool same = o.x1 == x1 && o.y1 == y1 && o.z1 == z1 && o.x2 == x2 && o.y2 == y2 && o.z2 == z2 &&
                          o.angle == 0 && o.tx == 0 && o.ty == 0 && o.tz == 0;
        o.x1 = x1, o.y1 = y1, o.z1 = z1, o.x2 = x2, o.y2 = y2, o.z2 = z2;
        o.angle = 0;
        o.tx = o.ty = o.tz = 0;
        if (!same && Shows(o)) {
            if (DrawZ(o) != z)
                Reordered();
            else
                Shown();
        }
    }
    if (m_trace) [[unlikely]]
        TraceObjectRect(found, object, x1, y1, z1, x2, y2, z2);
    return found;
}

[[gnu::noinline]] void CTesmarctrl1::TraceObjectRect(bool found, int32_t object, float x1, float y1, float z1, float x2,
                                                     float y2, float z2)
{
    TRACE("SetObjectRect", B(found), I(object), F(x1), F(y1), F(z1), F(x2), F(y2), F(z2));
}

void CTesmarctrl1::RefreshView()
{
    ++m_scene.refreshCount;
    TRACE("RefreshView", TraceNull{});
}

bool CTesmarctrl1::DrawTextOnImage(int32_t image, const std::string& text, int32_t red, int32_t green,
                                   int32_t blue, int32_t x, int32_t y, const std::string& font, int32_t size)
{
    auto it = m_scene.images.find(image);
    const bool found = it != m_scene.images.end();
    if (found) {
        // Writing at a spot replaces what was written there before, so a
        // counter shows only its current value.
        auto& texts = it->second.texts;
        SceneText written{text, red, green, blue, x, y, font, size};
        // The same text written again where it already is last changes nothing.
        const bool same = !texts.empty() && Same(texts.back(), written);
        if (!same) {
            std::erase_if(texts, [&](const SceneText& t) { return t.x == x && t.y == y; });
            texts.push_back(std::move(written));
            // The version goes up with each real change of texts or frame, so a holder of an
            // earlier rendering can tell that it is out of date.
            ++it->second.version;
            Shown();
        }
    }
    TRACE("DrawTextOnImage", B(found), I(image), S(text), I(red), I(green), I(blue), I(x), I(y), S(font), I(size));
    return found;
}

bool CTesmarctrl1::AddFrameImage(const std::string& path)
{
    auto picture = m_images && m_files ? m_images->Decode(m_files->NativePath(path)) : nullptr;
    // Noted before the pointer is moved into the list below, which leaves `picture` null.
    const bool ok = picture != nullptr;
    // Frame pictures are large and seldom all shown: the window reads one
    // again from its file when it first shows it.
    if (picture)
        picture->ReleasePixels();
    // A picture that failed to decode still takes its place, as a null entry. Frame numbers thus
    // follow the order of the calls, and the two lists stay the same length.
    m_scene.framePaths.push_back(path);
    m_scene.framePictures.push_back(std::move(picture));
    TRACE("AddFrameImage", B(ok), S(path));
    return ok;
}

bool CTesmarctrl1::SetFrameImage(int32_t image, int32_t frame)
{
    auto it = m_scene.images.find(image);
    // Frames count from 0 in the order they were added: after three AddFrameImage calls, 0 to 2
    // are accepted and 3 is refused.
    const bool ok = it != m_scene.images.end() && frame >= 0 &&
                    frame < static_cast<int32_t>(m_scene.framePaths.size());
    // Choosing the frame already set succeeds but leaves the version alone, so nothing is redone
    // for it.
    if (ok && it->second.frame != frame) {
        it->second.frame = frame;
        ++it->second.version;
        Shown();
    }
    TRACE("SetFrameImage", B(ok), I(image), I(frame));
    return ok;
}

int32_t CTesmarctrl1::GetObjectImage(int32_t object)
{
    const SceneObject* const o = m_scene.objects.Find(object);
    // An unknown object gives 0, the same answer as an object that was added with image 0.
    const int32_t image = o ? o->image : 0;
    TRACE("GetObjectImage", I(image), I(object));
    return image;
}

bool CTesmarctrl1::SetCursorFile(const std::string& path)
{
    // The path is stored even when the file is missing; the result only tells whether it exists.
    m_scene.cursorPath = path;
    const bool ok = m_files && m_files->FileExists(path);
    TRACE("SetCursorFile", B(ok), S(path));
    return ok;
}

// Turns by `angle` radians. Only the sign of az matters, for the direction; ax, ay and pz are just
// traced. With az = 0 a known object is left as it is and the result is still true.
bool CTesmarctrl1::RotateObject(int32_t object, float px, float py, float pz, float ax, float ay, float az,
                                float angle)
{
    SceneObject* const entry = m_scene.objects.Find(object);
    const bool found = entry != nullptr;
    if (found && az != 0) {
        // Only turns about an axis along z are used: rotate the placement about the pivot.
        SceneObject& o = *entry;
        if (Shows(o) && angle != 0)
            Shown();
        const double a = az > 0 ? angle : -angle;
        const double c = std::cos(a), s = std::sin(a);
        // The offset is what turns about the pivot, not the corners. With the pivot at 0,0 and a
        // quarter turn, an offset of (1, 0) becomes (0, 1). Both differences are taken first,
        // because tx is overwritten before ty is worked out.
        const double dx = o.tx - px, dy = o.ty - py;
        o.tx = static_cast<float>(c * dx - s * dy + px);
        o.ty = static_cast<float>(s * dx + c * dy + py);
        // Turns add up here until SetObjectRect sets the angle back to 0.
        o.angle = static_cast<float>(o.angle + a);
    }
    TRACE("RotateObject", B(found), I(object), F(px), F(py), F(pz), F(ax), F(ay), F(az), F(angle));
    return found;
}

int32_t CTesmarctrl1::AddLine(float x1, float y1, float z1, float x2, float y2, float z2, float a, float b,
                              float c, float d, int32_t e)
{
    const int32_t id = m_scene.nextEntityId++;
    SceneLine& l = m_scene.lines[id];
    l.x1 = x1, l.y1 = y1, l.z1 = z1, l.x2 = x2, l.y2 = y2, l.z2 = z2;
    // The first four loose arguments are the width and the colour; `e` goes to the trace only.
    l.width = a, l.red = b, l.green = c, l.blue = d;
    Reordered();
    TRACE("AddLine", I(id), F(x1), F(y1), F(z1), F(x2), F(y2), F(z2), F(a), F(b), F(c), F(d), I(e));
    return id;
}

bool CTesmarctrl1::SetLineEnds(int32_t line, float x1, float y1, float z1, float x2, float y2, float z2)
{
    auto it = m_scene.lines.find(line);
    const bool found = it != m_scene.lines.end();
    if (found) {
        SceneLine& l = it->second;
        // A line has no offsets, so its depth is simply the higher end, read before the ends are
        // replaced.
        const float z = std::max(l.z1, l.z2);
        const bool same = l.x1 == x1 && l.y1 == y1 && l.z1 == z1 && l.x2 == x2 && l.y2 == y2 && l.z2 == z2;
        l.x1 = x1, l.y1 = y1, l.z1 = z1, l.x2 = x2, l.y2 = y2, l.z2 = z2;
        if (!same && !l.hidden) {
            if (std::max(l.z1, l.z2) != z)
                Reordered();
            else
                Shown();
        }
    }
    TRACE("SetLineEnds", B(found), I(line), F(x1), F(y1), F(z1), F(x2), F(y2), F(z2));
    return found;
}

bool CTesmarctrl1::SetObjectHidden(int32_t object, bool hidden)
{
    bool found = false;
    if (SceneObject* const o = m_scene.objects.Find(object)) {
        // The flag alone does not decide whether an object shows, so the answer of Shows is
        // compared: hiding one that was not showing calls nothing.
        const bool before = Shows(*o);
        o->hidden = hidden;
        if (before != Shows(*o))
            Reordered();
        // An id found among neither objects nor lines, a box for instance, gives false.
        found = true;
    } else if (auto lt = m_scene.lines.find(object); lt != m_scene.lines.end()) {
        if (lt->second.hidden != hidden)
            Reordered();
        lt->second.hidden = hidden;
        found = true;
    }
    TRACE("SetObjectHidden", B(found), I(object), B(hidden));
    return found;
}

// Takes objects only; the id of a line or box gives false here and needs DeleteEntity.
bool CTesmarctrl1::RemoveObject(int32_t object)
{
    if (const SceneObject* const o = m_scene.objects.Find(object); o && Shows(*o))
        Reordered();
    const bool found = m_scene.objects.erase(object) > 0;
    TRACE("RemoveObject", B(found), I(object));
    return found;
}

// Layer settings are recorded in the trace and leave the scene untouched.
void CTesmarctrl1::SetLayerWidth(const std::string& layer, double width)
{
    TRACE("SetLayerWidth", TraceNull{}, S(layer), D(width));
}

int16_t CTesmarctrl1::MakeColor(double red, double green, double blue)
{
    // Clamping comes before the shift, so each channel ends at 0 to 31 and cannot spill into its
    // neighbour's bits.
    auto c5 = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0)) >> 3; };
    // Five bits each, red highest: 255, 128, 0 become 31, 16, 0 and pack to 31744 + 512 = 32256.
    // White gives 32767, so the result never turns negative.
    const auto color = static_cast<int16_t>((c5(red) << 10) | (c5(green) << 5) | c5(blue));
    TRACE("MakeColor", I(color), D(red), D(green), D(blue));
    return color;
}

void CTesmarctrl1::SetLayerColor(const std::string& layer, int16_t color)
{
    TRACE("SetLayerColor", TraceNull{}, S(layer), I(color));
}

// The options from here on change no state; a call leaves only its trace entry.
void CTesmarctrl1::SetOption168(int16_t v) { TRACE("SetOption168", TraceNull{}, I(v)); }
void CTesmarctrl1::SetOption157(int16_t a, int16_t b, double c) { TRACE("SetOption157", TraceNull{}, I(a), I(b), D(c)); }
void CTesmarctrl1::SetOption429(double v) { TRACE("SetOption429", TraceNull{}, D(v)); }
void CTesmarctrl1::SetOption73(bool v) { TRACE("SetOption73", TraceNull{}, B(v)); }
void CTesmarctrl1::SetOption155(bool v) { TRACE("SetOption155", TraceNull{}, B(v)); }
void CTesmarctrl1::SetOption314(bool v) { TRACE("SetOption314", TraceNull{}, B(v)); }
void CTesmarctrl1::SetOption411(bool v) { TRACE("SetOption411", TraceNull{}, B(v)); }
void CTesmarctrl1::SetOption419(bool v) { TRACE("SetOption419", TraceNull{}, B(v)); }
void CTesmarctrl1::SetOption390(int32_t v) { TRACE("SetOption390", TraceNull{}, I(v)); }
void CTesmarctrl1::SetOption403(int32_t v) { TRACE("SetOption403", TraceNull{}, I(v)); }
void CTesmarctrl1::SetOption451(int16_t v) { TRACE("SetOption451", TraceNull{}, I(v)); }
