#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "draw/SceneModel.h"
#include "platform/ImageDecoder.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/BandedTexture.h"
#include "platform/sdl/Backdrop.h"

namespace {

float Channel(float v)
{
    // Line colours come as 0..1; larger values are read as 0..255.
    const float c = v > 1.0f ? v / 255.0f : v;
    // Exactly 1 is full strength and 128 becomes about 0.5, while 1.5 already counts as a byte
    // value and gives about 0.006. Negative values end at 0.
    return std::clamp(c, 0.0f, 1.0f);
}

bool Opaque(const Picture& picture)
{
    // Stops at the first pixel that is not fully opaque; a picture with no pixels to check counts
    // as opaque.
    const uint32_t* p = picture.pixels.get();
    const size_t n = static_cast<size_t>(picture.width) * picture.height;
    for (size_t i = 0; i < n; ++i)
        if ((p[i] >> 24) != 0xff)  // RGBA32 keeps alpha in the top byte of a little-endian word
            return false;
    return true;
}

// The family of a picture file: its path up to the last '_' of its name.
std::string FamilyOf(const std::string& path)
{
    const size_t cut = path.find_last_of('_');
    const size_t name = path.find_last_of("/\\");
    // "pics/cat_2.png" gives "pics/cat". In "my_pics/cat.png" the '_' belongs to the folder, so
    // the whole path is its own family.
    return cut == std::string::npos || (name != std::string::npos && cut < name) ? path : path.substr(0, cut);
}

double Milliseconds()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// The files after a numbered one (".../g01.jpg": ".../g02.jpg", ...), the
// number's width kept; none when the name ends in no number.
std::vector<std::string> NextNumbered(const std::string& path, int count)
{
    const size_t dot = path.find_last_of('.');
    const size_t name = path.find_last_of("/\\");
    if (dot == std::string::npos || (name != std::string::npos && dot < name))
        return {};
    size_t first = dot;
    while (first > 0 && first - 1 != name && std::isdigit(static_cast<unsigned char>(path[first - 1])))
        --first;
    if (first == dot || dot - first > 6)  // no number, or one that is more likely a date
        return {};
    const int width = static_cast<int>(dot - first);
    const int number = std::stoi(path.substr(first, dot - first));
    std::vector<std::string> next;
    for (int i = 1; i <= count; ++i) {
        std::string digits = std::to_string(number + i);
        if (static_cast<int>(digits.size()) < width)
            digits.insert(0, size_t(width) - digits.size(), '0');
        next.push_back(path.substr(0, first) + digits + path.substr(dot));
    }
    return next;
}

}  // namespace

SDL_FRect BackdropPixels(const ViewTransform& view)
{
    // Scene y runs upward and pixel y downward, so kY2 gives the top edge and kY1 the bottom.
    const float left = float(view.PixelX(backdrop::kX1)), top = float(view.PixelY(backdrop::kY2));
    return SDL_FRect{left, top, float(view.PixelX(backdrop::kX2)) - left, float(view.PixelY(backdrop::kY1)) - top};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : m_renderer(renderer), m_ahead(std::make_unique<AheadLoader<std::shared_ptr<Picture>>>(DecodePictureFile)),
      m_backgroundsAhead(std::make_unique<AheadLoader<SDL_Surface*>>(
          LoadCheckedSurface, [](SDL_Surface*& surface) { SDL_FreeSurface(surface); }))
{
}

SceneRenderer::~SceneRenderer()
{
    m_ahead.reset();
    m_backgroundsAhead.reset();
    Forget();
}

void SceneRenderer::Forget()
{
    for (ImageSlot& slot : m_imageSlots)
        if (slot.written && slot.texture)
            SDL_DestroyTexture(slot.texture);
    m_imageSlots.clear();
    for (auto& [p, c] : m_pictures)
        if (c.texture)
            SDL_DestroyTexture(c.texture);
    m_pictures.clear();
    m_toMake.clear();
    for (auto& [file, ready] : m_backgroundsReady)
        SDL_DestroyTexture(ready.texture);
    m_backgroundsReady.clear();
    if (m_background)
        SDL_DestroyTexture(m_background);
    m_background = nullptr;
    m_backgroundFile.clear();
    m_list.clear();
    m_listVersion = ~uint64_t{0};
}

size_t SceneRenderer::TextureCount() const
{
    size_t n = (m_background ? 1 : 0) + m_backgroundsReady.size();
    for (const auto& [p, c] : m_pictures)
        n += c.texture != nullptr;
    for (const ImageSlot& slot : m_imageSlots)
        n += slot.written && slot.texture;
    return n;
}

// Gives null for an empty picture, missing pixels or a failed SDL call, and callers treat that as
// nothing to draw. The caller owns the texture returned.
SDL_Texture* SceneRenderer::MakeTexture(const Picture& picture, const uint32_t* pixels, const SceneImage* withTexts)
{
    if (picture.width <= 0 || picture.height <= 0 || !pixels)
        return nullptr;
    // The surface wraps the pixels without copying them, so they must outlive it, and nothing may
    // be painted on it despite the const_cast.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), picture.width,
                                                           picture.height, 32, picture.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!view)
        return nullptr;
    SDL_Texture* texture = nullptr;
    if (withTexts && !withTexts->texts.empty()) {
        // Texts go onto a copy, because the wrapped pixels are the picture's own and may be used
        // again for other texts.
        if (SDL_Surface* copy = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_RGBA32, 0)) {
            m_text.Paint(copy, withTexts->texts);
            texture = SDL_CreateTextureFromSurface(m_renderer, copy);
            SDL_FreeSurface(copy);
        }
    } else {
        texture = SDL_CreateTextureFromSurface(m_renderer, view);
    }
    SDL_FreeSurface(view);
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* SceneRenderer::PictureTexture(const std::shared_ptr<const Picture>& picture, bool drawing)
{
    if (!picture)
        return nullptr;
    auto it = m_pictures.find(picture.get());
    if (it == m_pictures.end()) {
        const double began = Milliseconds();
        const std::shared_ptr<const uint32_t> pixels = PixelsOf(*picture);
        CachedPicture c{picture, MakeTexture(*picture, pixels.get(), nullptr)};
        m_textureMs += Milliseconds() - began;
        // The texture holds the picture now; its decoded pixels are not needed.
        if (c.texture)
            picture->ReleasePixels();
        it = m_pictures.emplace(picture.get(), c).first;
    }
    if (drawing && !it->second.drawn) {
        it->second.drawn = true;
        ++m_firstShowings;
        if (m_scene && std::any_of(m_scene->framePictures.begin(), m_scene->framePictures.end(),
                                   [&](const std::shared_ptr<const Picture>& p) { return p == picture; }))
            ++m_framePictureShowings;
    }
    return it->second.texture;
}

size_t SceneRenderer::MakeTexturesAhead(double budgetMs)
{
    const double began = Milliseconds();
    size_t made = 0;
    // A background read ahead, once in, becomes its texture at the size the
    // last frame drew backgrounds at (scaled again from it should the view
    // change before it shows): one a call, as it is the dearest to make.
    const SDL_FRect area = BackdropPixels(m_view);
    const int drawnW = std::max(0, int(std::lround(area.w))), drawnH = std::max(0, int(std::lround(area.h)));
    // They come in the order they show.
    while (!m_backgroundsToMake.empty() && !m_backgroundsAhead->Holds(m_backgroundsToMake.front().file))
        m_backgroundsToMake.erase(m_backgroundsToMake.begin());  // shown meanwhile
    // One asked while it shows (the play background a failure ends on) waits
    // until another has taken its place. A file that is not there (the one
    // after a sequence's last) costs nothing and takes no turn.
    while (!m_backgroundsToMake.empty() && m_backgroundsToMake.front().file != m_backgroundFile &&
           m_backgroundsAhead->Done(m_backgroundsToMake.front().file)) {
        const std::string file = m_backgroundsToMake.front().file;
        m_backgroundsToMake.erase(m_backgroundsToMake.begin());
        ReadyBackground ready{nullptr, 0, 0, false};
        ready.texture =
            BackgroundTexture(m_backgroundsAhead->Take(file, false, false), file, drawnW, drawnH, ready.opaque);
        if (ready.texture && SDL_QueryTexture(ready.texture, nullptr, nullptr, &ready.w, &ready.h) == 0) {
            m_backgroundsReady[file] = ready;
            return 1;
        }
        if (ready.texture)
            SDL_DestroyTexture(ready.texture);
    }
    size_t kept = 0;
    for (size_t i = 0; i < m_toMake.size(); ++i) {
        const std::shared_ptr<const Picture>& picture = m_toMake[i];
        if (m_pictures.count(picture.get()))
            continue;  // shown meanwhile
        if (!m_ahead->Holds(picture->source))
            continue;  // handed out already: it is made when shown
        const bool timeLeft = made == 0 || Milliseconds() - began < budgetMs;
        if (timeLeft && m_ahead->Done(picture->source)) {
            PictureTexture(picture, false);
            ++made;
            continue;
        }
        m_toMake[kept++] = picture;  // not in yet, or no time left this frame
    }
    m_toMake.resize(kept);
    return made;
}

std::shared_ptr<const uint32_t> SceneRenderer::PixelsOf(const Picture& picture)
{
    if (picture.pixels)
        return picture.pixels;
    // Pixels not kept are read again from the picture's file, perhaps already
    // by a helper.
    // A frame waits for the one picture it needs, never reads others meanwhile.
    if (auto again = m_ahead->Take(picture.source, false, false))
        if (again->width == picture.width && again->height == picture.height)
            return again->pixels;
    return nullptr;
}

// Pictures are shown in families: a creature's other frames soon after its
// first, the next pictures of a sequence after the one shown. Once one of a
// family shows, the rest are decoded on other cores so their textures are
// quick to make when they are asked for.
void SceneRenderer::DecodeFamilyAhead(const SceneModel& scene, const SceneImage& image)
{
    std::vector<std::string> ahead;
    const auto want = [&](const std::shared_ptr<const Picture>& p) {
        // Pictures that still have their pixels or already have an entry in m_pictures need no
        // reading.
        if (p && !p->pixels && !m_pictures.count(p.get()))
            ahead.push_back(p->source);
    };
    if (image.frame >= 0) {
        // Only the next two frames are asked for: showing frame 4 asks for 5 and 6, stopping at
        // the end of the list.
        for (size_t f = size_t(image.frame) + 1; f < scene.framePictures.size() && f <= size_t(image.frame) + 2; ++f)
            want(scene.framePictures[f]);
    } else if (image.picture) {
        // Grouping walks all the scene's images, so it is done only when their number differs from
        // the last time.
        if (m_familiesOf != scene.images.size()) {
            m_families.clear();
            for (const auto& [id, each] : scene.images)
                if (each.picture)
                    m_families[FamilyOf(each.picture->source)].push_back(each.picture.get());
            m_familiesOf = scene.images.size();
        }
        auto family = m_families.find(FamilyOf(image.picture->source));
        if (family != m_families.end())
            for (const Picture* p : family->second)
                if (p != image.picture.get() && !p->pixels && !m_pictures.count(p))
                    ahead.push_back(p->source);
    }
    if (!ahead.empty())
        m_ahead->Start(ahead);
}

void SceneRenderer::ReadAhead(const SceneModel& scene, const std::vector<int32_t>& imageIds)
{
    std::vector<std::string> ahead;
    for (int32_t id : imageIds) {
        auto it = scene.images.find(id);
        if (it == scene.images.end() || !it->second.picture)
            continue;
        const Picture& p = *it->second.picture;
        if (!p.pixels && !m_pictures.count(&p)) {
            ahead.push_back(p.source);
            m_toMake.push_back(it->second.picture);
        }
    }
    if (!ahead.empty())
        m_ahead->Start(ahead);
}

void SceneRenderer::ReadFramesAhead(const SceneModel& scene, const std::vector<int32_t>& frames)
{
    std::vector<std::string> ahead;
    for (int32_t f : frames) {
        if (f < 0 || static_cast<size_t>(f) >= scene.framePictures.size() || !scene.framePictures[size_t(f)])
            continue;
        const Picture& p = *scene.framePictures[size_t(f)];
        if (!p.pixels && !m_pictures.count(&p))
            ahead.push_back(p.source);
    }
    if (!ahead.empty())
        m_ahead->Start(ahead);
}

void SceneRenderer::ReadBackgroundsAhead(const std::vector<std::string>& nativePaths, bool replace)
{
    if (replace) {
        std::vector<std::string> files;
        for (const std::string& path : nativePaths)
            files.push_back(m_fileFor ? m_fileFor(path) : path);
        // The background the scene asks for now is the next frame's, not one
        // skipped: a lost pass sets the next one up on the tick that brings
        // the play background back, and its texture made ahead must stay.
        if (m_scene && !m_scene->backgroundFile.empty())
            files.push_back(m_fileFor ? m_fileFor(m_scene->backgroundFile) : m_scene->backgroundFile);
        const auto kept = [&files](const std::string& file) {
            return std::find(files.begin(), files.end(), file) != files.end();
        };
        for (auto it = m_backgroundsReady.begin(); it != m_backgroundsReady.end();)
            if (kept(it->first)) {
                ++it;
            } else {
                SDL_DestroyTexture(it->second.texture);
                it = m_backgroundsReady.erase(it);
            }
        for (const BackgroundToMake& b : m_backgroundsToMake)
            if (!kept(b.file) && m_backgroundsAhead->Holds(b.file))
                SDL_FreeSurface(m_backgroundsAhead->Take(b.file, false, false));
        m_backgroundsToMake.erase(std::remove_if(m_backgroundsToMake.begin(), m_backgroundsToMake.end(),
                                                 [&](const BackgroundToMake& b) { return !kept(b.file); }),
                                  m_backgroundsToMake.end());
    }
    AskBackgrounds(nativePaths, false);
}

void SceneRenderer::AskBackgrounds(const std::vector<std::string>& nativePaths, bool next)
{
    std::vector<std::string> files, toMake;
    for (const std::string& path : nativePaths) {
        if (path.empty())
            continue;
        const std::string file = m_fileFor ? m_fileFor(path) : path;
        files.push_back(file);
        auto queued = std::find_if(m_backgroundsToMake.begin(), m_backgroundsToMake.end(),
                                   [&file](const BackgroundToMake& b) { return b.file == file; });
        if (next && queued != m_backgroundsToMake.end()) {
            // Asked before for later: it is the next now, and goes with the next ones.
            m_backgroundsToMake.erase(queued);
            toMake.push_back(file);
        } else if (!m_backgroundsAhead->Holds(file) && !m_backgroundsReady.count(file)) {
            toMake.push_back(file);
        }
    }
    // The next of a sequence showing now are made before what was asked
    // earlier for later (each kind in the order asked).
    auto at = m_backgroundsToMake.end();
    if (next)
        at = std::find_if(m_backgroundsToMake.begin(), m_backgroundsToMake.end(),
                          [](const BackgroundToMake& b) { return !b.next; });
    for (const std::string& file : toMake)
        at = std::next(m_backgroundsToMake.insert(at, BackgroundToMake{file, next}));
    if (!files.empty())
        m_backgroundsAhead->Start(files);
}

bool SceneRenderer::ReadingBackgroundAhead(const std::string& nativePath) const
{
    return m_backgroundsAhead->Holds(m_fileFor ? m_fileFor(nativePath) : nativePath);
}

// Frame pictures are large and shown one after another: the texture of one
// that no image shows any more goes (it is read again should it come back).
void SceneRenderer::ForgetUnshownFrame(const SceneModel& scene, const Picture* picture)
{
    // Other pictures keep their textures until Forget, as only the frame sequence replaces its
    // pictures steadily.
    const bool frame = std::any_of(scene.framePictures.begin(), scene.framePictures.end(),
                                   [picture](const std::shared_ptr<const Picture>& p) { return p.get() == picture; });
    if (!frame)
        return;
    // Several images can show one frame and borrow the same texture, so it may go only when no
    // slot names it. The caller has to give its own slot the new source beforehand, or that slot
    // would keep the old frame alive.
    for (const ImageSlot& slot : m_imageSlots)
        if (slot.source == picture)
            return;
    auto it = m_pictures.find(picture);
    if (it == m_pictures.end())
        return;
    if (it->second.texture)
        SDL_DestroyTexture(it->second.texture);
    m_pictures.erase(it);
}

SDL_Texture* SceneRenderer::ImageTexture(const SceneModel& scene, int32_t id)
{
    // Ids index the slot vector directly, so zero and negative ones are turned away before the
    // cast to size_t.
    if (id <= 0)
        return nullptr;
    if (static_cast<size_t>(id) >= m_imageSlots.size())
        m_imageSlots.resize(static_cast<size_t>(id) + 1);
    ImageSlot& slot = m_imageSlots[static_cast<size_t>(id)];
    // The image is looked up once and its address kept; an id not found leaves the slot empty and
    // is looked up again next time.
    if (!slot.image) {
        auto it = scene.images.find(id);
        if (it == scene.images.end())
            return nullptr;
        slot.image = &it->second;
    }
    const SceneImage& image = *slot.image;
    const Picture* source = image.picture.get();
    const std::shared_ptr<const Picture>* held = &image.picture;
    // A frame number past the end of the list leaves no source, so the object is not drawn rather
    // than falling back to its own picture.
    if (image.frame >= 0 && id != m_ownPicture) {
        // An image told to show a frame picture shows that picture instead.
        held = image.frame < static_cast<int>(scene.framePictures.size()) ? &scene.framePictures[image.frame]
                                                                          : nullptr;
        source = held ? held->get() : nullptr;
    }
    // The usual path on each frame. It returns null as well when the last attempt failed, so a
    // broken picture costs nothing until the image's version or source changes.
    if (slot.version == image.version && slot.source == source)
        return slot.texture;

    // Only a texture with texts belongs to the slot; a shared one may still be in use by other
    // images.
    if (slot.written && slot.texture)
        SDL_DestroyTexture(slot.texture);
    slot.texture = nullptr;
    slot.written = false;
    slot.version = image.version;
    const Picture* before = slot.source;
    // Set before ForgetUnshownFrame runs, which looks through the slots for anyone still showing
    // the old picture.
    slot.source = source;
    if (before && before != source)
        ForgetUnshownFrame(scene, before);
    if (!source)
        return nullptr;
    DecodeFamilyAhead(scene, image);
    // Without texts the image can share the picture's one texture, and the pixels kept for writing
    // are no longer needed.
    if (image.texts.empty()) {
        slot.basePixels.reset();
        slot.texture = PictureTexture(*held);
        return slot.texture;
    }
    // Texts are written onto the picture's own pixels, which are read again
    // from its file when the shared texture has already let them go.
    if (!slot.basePixels || slot.source != source)
        slot.basePixels = PixelsOf(*source);
    slot.texture = MakeTexture(*source, slot.basePixels.get(), &image);
    slot.written = slot.texture != nullptr;
    return slot.texture;
}

// A background's texture at the size it is drawn at (the surface is freed):
// scaled once here, so each frame copies it without scaling. A picture with
// no alpha at all (a JPEG) goes to its texture as decoded, converted a band
// of rows at a time.
SDL_Texture* SceneRenderer::BackgroundTexture(SDL_Surface* loaded, const std::string& file, int w, int h, bool& opaque)
{
    opaque = false;
    if (!loaded)
        return nullptr;
    SDL_Texture* source = nullptr;
    const int width = loaded->w, height = loaded->h;
    const Uint32 format = loaded->format->format;
    if (!SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_HasColorKey(loaded)) {
        source = TextureInBands(m_renderer, loaded);
        SDL_FreeSurface(loaded);
        opaque = source != nullptr;
    } else {
        auto picture = PictureFromSurface(loaded, file);
        source = picture ? MakeTexture(*picture, picture->pixels.get(), nullptr) : nullptr;
        opaque = picture && Opaque(*picture);
    }
    source = ScaledTexture(source, width, height, w, h);
    if (source)
        SDL_SetTextureBlendMode(source, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return source;
}

// The texture at w x h (0: as it is), the one given let go when scaled.
SDL_Texture* SceneRenderer::ScaledTexture(SDL_Texture* source, int width, int height, int w, int h)
{
    if (source && (width != w || height != h) && w > 0 && h > 0 && SDL_RenderTargetSupported(m_renderer)) {
        SDL_Texture* target = SDL_GetRenderTarget(m_renderer);
        SDL_Texture* scaled = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (scaled && SDL_SetRenderTarget(m_renderer, scaled) == 0) {
            SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_NONE);
            SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
            SDL_RenderClear(m_renderer);
            SDL_RenderCopy(m_renderer, source, nullptr, nullptr);
            SDL_SetRenderTarget(m_renderer, target);
            SDL_DestroyTexture(source);
            source = scaled;
        } else if (scaled) {
            SDL_DestroyTexture(scaled);
        }
    }
    return source;
}

void SceneRenderer::DrawBackground(const SceneModel& scene, int w, int h)
{
    const SDL_FRect area = BackdropPixels(m_view);
    const SDL_Rect at{int(std::lround(area.x)), int(std::lround(area.y)), int(std::lround(area.w)),
                      int(std::lround(area.h))};
    const std::string file =
        m_fileFor && !scene.backgroundFile.empty() ? m_fileFor(scene.backgroundFile) : scene.backgroundFile;
    if (file != m_backgroundFile || at.w != m_backgroundW || at.h != m_backgroundH) {
        const double began = Milliseconds();
        if (file != m_backgroundFile && !file.empty())
            ++m_framePictureShowings;
        if (m_background)
            SDL_DestroyTexture(m_background);
        m_background = nullptr;
        m_backgroundFile = file;
        m_backgroundW = at.w;
        m_backgroundH = at.h;
        auto ready = m_backgroundsReady.find(file);
        if (ready != m_backgroundsReady.end()) {
            // Made ahead; should the view have changed since, only scaled
            // here, one copy on the renderer.
            m_background = ScaledTexture(ready->second.texture, ready->second.w, ready->second.h, at.w, at.h);
            m_backgroundOpaque = ready->second.opaque;
            if (m_background)
                SDL_SetTextureBlendMode(m_background, m_backgroundOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            m_backgroundsReady.erase(ready);
        } else {
            // Decoded and let go at once: only the texture is kept.
            SDL_Surface* loaded = file.empty()                      ? nullptr
                                  : m_backgroundsAhead->Holds(file) ? m_backgroundsAhead->Take(file, false, false)
                                                                    : LoadCheckedSurface(file);
            m_background = BackgroundTexture(loaded, file, at.w, at.h, m_backgroundOpaque);
        }
        // Backgrounds numbered in a sequence (the failure and finale
        // pictures) show one after another: the next two are decoded now.
        AskBackgrounds(NextNumbered(scene.backgroundFile, 2), true);
        m_textureMs += Milliseconds() - began;
    }
    if (!m_backgroundOpaque || at.x > 0 || at.y > 0 || at.x + at.w < w || at.y + at.h < h || !m_background) {
        SDL_SetRenderDrawColor(m_renderer, kBorder.r, kBorder.g, kBorder.b, 255);
        SDL_RenderClear(m_renderer);
    }
    if (m_background)
        SDL_RenderCopy(m_renderer, m_background, nullptr, &at);
}

// The items point into the scene's objects and lines, so positions and images are read fresh on
// each frame. Additions, removals, hiding and z changes show only once orderVersion changes.
void SceneRenderer::BuildList(const SceneModel& scene)
{
    // One list of everything drawn, in z order; equal z by id.
    m_list.clear();
    m_list.reserve(scene.objects.size() + scene.lines.size());
    for (const auto& [id, o] : scene.objects)
        if (Shows(o))
            m_list.push_back({std::max(o.z1, o.z2) + o.tz, id, &o, nullptr});
    for (const auto& [id, l] : scene.lines)
        if (!l.hidden)
            m_list.push_back({std::max(l.z1, l.z2), id, nullptr, &l});
    // The id settles equal z because std::sort keeps no order among equals, and overlapping
    // objects could otherwise swap places between builds.
    std::sort(m_list.begin(), m_list.end(),
              [](const Item& a, const Item& b) { return a.z != b.z ? a.z < b.z : a.id < b.id; });
    m_listVersion = scene.orderVersion;
}

void SceneRenderer::DrawObject(SDL_Texture* texture, const SceneObject& o)
{
    // A rectangle with swapped corners takes the other path even when not turned: there each
    // texture corner follows its own point, so the picture comes out mirrored.
    if (o.angle == 0 && o.x1 <= o.x2 && o.y1 <= o.y2) {
        // Upright: a plain copy into the rectangle.
        const float left = float(m_view.PixelX(double(o.x1) + o.tx));
        const float top = float(m_view.PixelY(double(o.y2) + o.ty));
        const float right = float(m_view.PixelX(double(o.x2) + o.tx));
        const float bottom = float(m_view.PixelY(double(o.y1) + o.ty));
        const SDL_FRect at{left, top, right - left, bottom - top};
        SDL_RenderCopyF(m_renderer, texture, nullptr, &at);
        return;
    }
    // The rectangle's corners, placed by the object's turn and shift: top-left,
    // top-right, bottom-right, bottom-left of the picture.
    const double c = std::cos(double(o.angle)), s = std::sin(double(o.angle));
    const float pts[4][2] = {{o.x1, o.y2}, {o.x2, o.y2}, {o.x2, o.y1}, {o.x1, o.y1}};
    static const float tex[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // The turn is about the scene's origin, not the object's centre, and the shift comes after
        // it. At a quarter turn the point 1,0 goes to 0,1 and then moves by tx and ty.
        const double wx = c * pts[i][0] - s * pts[i][1] + o.tx;
        const double wy = s * pts[i][0] + c * pts[i][1] + o.ty;
        v[i].position = {float(m_view.PixelX(wx)), float(m_view.PixelY(wy))};
        v[i].color = {255, 255, 255, 255};
        v[i].tex_coord = {tex[i][0], tex[i][1]};
    }
    // Two triangles sharing the diagonal from top-left to bottom-right.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, texture, v, 4, indices, 6);
}

void SceneRenderer::DrawLine(float x1, float y1, float x2, float y2, float width, float r, float g, float b)
{
    const float dx = x2 - x1, dy = y2 - y1;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Too short to see, and it also keeps a zero length out of the division below.
    if (len < 0.5f)
        return;
    const float half = std::clamp(width * 0.2f, 1.0f, 3.0f);
    // The offset is at right angles to the line: from 0,0 to 10,0 with a half of 2 it is 0,2, so
    // the band spans y from -2 to 2.
    const float nx = -dy / len * half, ny = dx / len * half;
    const SDL_Color c{static_cast<Uint8>(Channel(r) * 255), static_cast<Uint8>(Channel(g) * 255),
                      static_cast<Uint8>(Channel(b) * 255), 220};
    SDL_Vertex v[4] = {{{x1 + nx, y1 + ny}, c, {0, 0}},
                       {{x2 + nx, y2 + ny}, c, {0, 0}},
                       {{x2 - nx, y2 - ny}, c, {0, 0}},
                       {{x1 - nx, y1 - ny}, c, {0, 0}}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, nullptr, v, 4, indices, 6);
}

void SceneRenderer::Draw(const SceneModel& scene)
{
    if (m_scene != &scene) {
        Forget();
        m_scene = &scene;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    m_view = ViewTransform::ForWindow(scene, w, h);

    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    DrawBackground(scene, w, h);

    if (m_listVersion != scene.orderVersion)
        BuildList(scene);
    m_picturesDrawn = 0;
    for (const Item& item : m_list) {
        if (item.line) {
            const SceneLine& l = *item.line;
            DrawLine(float(m_view.PixelX(l.x1)), float(m_view.PixelY(l.y1)), float(m_view.PixelX(l.x2)),
                     float(m_view.PixelY(l.y2)), l.width, l.red, l.green, l.blue);
        } else if (SDL_Texture* texture = ImageTexture(scene, item.object->image)) {
            DrawObject(texture, *item.object);
            ++m_picturesDrawn;
        }
    }
}
