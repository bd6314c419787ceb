#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "draw/SceneModel.h"
#include "platform/ImageDecoder.h"
#include "platform/sdl/Backdrop.h"

namespace {

std::string TextsKey(const std::vector<SceneText>& texts)
{
    std::string key;
    for (const SceneText& t : texts) {
        key += t.text;
        key += '\x1f';
        key += std::to_string(t.red) + ',' + std::to_string(t.green) + ',' + std::to_string(t.blue) + ',' +
               std::to_string(t.x) + ',' + std::to_string(t.y) + ',' + std::to_string(t.size) + ',' + t.font;
        key += '\x1e';
    }
    return key;
}

float Channel(float v)
{
    // Line colours come as 0..1; larger values are read as 0..255.
    const float c = v > 1.0f ? v / 255.0f : v;
    return std::clamp(c, 0.0f, 1.0f);
}

}  // namespace

SDL_FRect BackdropPixels(const ViewTransform& view)
{
    const float left = float(view.PixelX(backdrop::kX1)), top = float(view.PixelY(backdrop::kY2));
    return SDL_FRect{left, top, float(view.PixelX(backdrop::kX2)) - left, float(view.PixelY(backdrop::kY1)) - top};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : m_renderer(renderer)
{
}

SceneRenderer::~SceneRenderer()
{
    for (auto& [id, c] : m_images)
        if (c.texture)
            SDL_DestroyTexture(c.texture);
    for (auto& [p, c] : m_pictures)
        if (c.texture)
            SDL_DestroyTexture(c.texture);
}

SDL_Texture* SceneRenderer::MakeTexture(const Picture& picture, const SceneImage* withTexts)
{
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height)
        return nullptr;
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.pixels.data()),
                                                           picture.width, picture.height, 32, picture.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!view)
        return nullptr;
    SDL_Texture* texture = nullptr;
    if (withTexts && !withTexts->texts.empty()) {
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

SDL_Texture* SceneRenderer::PictureTexture(const std::shared_ptr<const Picture>& picture)
{
    if (!picture)
        return nullptr;
    auto it = m_pictures.find(picture.get());
    if (it == m_pictures.end()) {
        CachedPicture c{picture, MakeTexture(*picture, nullptr)};
        it = m_pictures.emplace(picture.get(), c).first;
    }
    return it->second.texture;
}

SDL_Texture* SceneRenderer::ImageTexture(const SceneModel& scene, int32_t id, const SceneImage& image)
{
    std::shared_ptr<const Picture> source = image.picture;
    if (image.frame >= 0) {
        // An image told to show a frame picture shows that picture instead.
        source = image.frame < static_cast<int>(scene.framePictures.size()) ? scene.framePictures[image.frame]
                                                                             : nullptr;
    }
    if (!source)
        return nullptr;
    if (image.texts.empty())
        return PictureTexture(source);
    const std::string key = TextsKey(image.texts);
    CachedImage& c = m_images[id];
    if (!c.texture || c.picture != source || c.textsKey != key || c.frame != image.frame) {
        if (c.texture)
            SDL_DestroyTexture(c.texture);
        c.picture = source;
        c.textsKey = key;
        c.frame = image.frame;
        c.texture = MakeTexture(*source, &image);
    }
    return c.texture;
}

void SceneRenderer::DrawQuad(SDL_Texture* texture, const float (&corners)[4][2])
{
    // Corners in the order top-left, top-right, bottom-right, bottom-left of the picture.
    static const float tex[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {corners[i][0], corners[i][1]};
        v[i].color = {255, 255, 255, 255};
        v[i].tex_coord = {tex[i][0], tex[i][1]};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, texture, v, 4, indices, 6);
}

void SceneRenderer::DrawLine(float x1, float y1, float x2, float y2, float width, float r, float g, float b)
{
    const float dx = x2 - x1, dy = y2 - y1;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len < 0.5f)
        return;
    const float half = std::clamp(width * 0.2f, 1.0f, 3.0f);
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
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    m_view = ViewTransform::ForWindow(scene, w, h);

    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, kBorder.r, kBorder.g, kBorder.b, 255);
    SDL_RenderClear(m_renderer);
    if (SDL_Texture* bg = PictureTexture(scene.background)) {
        // Laid out in scene units, so its painted cells stay on the field's cells.
        const SDL_FRect area = BackdropPixels(m_view);
        SDL_RenderCopyF(m_renderer, bg, nullptr, &area);
    }

    // One list of everything in the scene, in z order; equal z by id.
    struct Item {
        float z;
        int32_t id;
        bool line;
    };
    std::vector<Item> items;
    items.reserve(scene.objects.size() + scene.lines.size());
    for (const auto& [id, o] : scene.objects)
        if (!o.hidden && !o.removed && o.image != 0)
            items.push_back({std::max(o.z1, o.z2) + o.tz, id, false});
    for (const auto& [id, l] : scene.lines)
        if (!l.hidden)
            items.push_back({std::max(l.z1, l.z2), id, true});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.z != b.z ? a.z < b.z : a.id < b.id;
    });

    for (const Item& item : items) {
        if (item.line) {
            const SceneLine& l = scene.lines.at(item.id);
            DrawLine(float(m_view.PixelX(l.x1)), float(m_view.PixelY(l.y1)), float(m_view.PixelX(l.x2)),
                     float(m_view.PixelY(l.y2)), l.width, l.red, l.green, l.blue);
            continue;
        }
        const SceneObject& o = scene.objects.at(item.id);
        auto img = scene.images.find(o.image);
        if (img == scene.images.end())
            continue;
        SDL_Texture* texture = ImageTexture(scene, o.image, img->second);
        if (!texture)
            continue;
        // The rectangle's corners, placed by the object's turn and shift.
        const double c = std::cos(double(o.angle)), s = std::sin(double(o.angle));
        const float pts[4][2] = {{o.x1, o.y2}, {o.x2, o.y2}, {o.x2, o.y1}, {o.x1, o.y1}};
        float corners[4][2];
        for (int i = 0; i < 4; ++i) {
            const double wx = c * pts[i][0] - s * pts[i][1] + o.tx;
            const double wy = s * pts[i][0] + c * pts[i][1] + o.ty;
            corners[i][0] = float(m_view.PixelX(wx));
            corners[i][1] = float(m_view.PixelY(wy));
        }
        DrawQuad(texture, corners);
    }
}
