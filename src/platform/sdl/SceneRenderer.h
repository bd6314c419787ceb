#pragma once
// Draws the drawing control's scene model into the window: a border colour,
// the background stretched over the backdrop's rectangle of the scene, then the picture objects and lines in z order
// (ties by id) through the fitted view. Textures are made once per image and
// made again only when what the image shows changes (its texts or frame).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/TextPainter.h"
#include "platform/sdl/ViewTransform.h"

struct SDL_Renderer;
struct SDL_FRect;
struct SDL_Texture;
struct SceneModel;
struct SceneImage;
struct Picture;

// The colour around the scene where the window's shape differs from it.
struct BorderColour {
    unsigned char r, g, b;
};
constexpr BorderColour kBorder{24, 32, 22};

// Where the backdrop (and so every background picture) lands, in pixels.
SDL_FRect BackdropPixels(const ViewTransform& view);

class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the scene; the caller adds its overlays and presents the frame.
    void Draw(const SceneModel& scene);
    // The view of the last frame drawn (for mapping the mouse).
    const ViewTransform& View() const { return m_view; }

private:
    struct CachedImage {
        std::shared_ptr<const Picture> picture;  // what the texture was made from
        std::string textsKey;
        int frame = -1;
        SDL_Texture* texture = nullptr;
    };
    struct CachedPicture {
        std::shared_ptr<const Picture> picture;  // kept so its address stays unique
        SDL_Texture* texture = nullptr;
    };

    SDL_Texture* ImageTexture(const SceneModel& scene, int32_t id, const SceneImage& image);
    SDL_Texture* PictureTexture(const std::shared_ptr<const Picture>& picture);
    SDL_Texture* MakeTexture(const Picture& picture, const SceneImage* withTexts);
    void DrawQuad(SDL_Texture* texture, const float (&corners)[4][2]);
    void DrawLine(float x1, float y1, float x2, float y2, float width, float r, float g, float b);

    SDL_Renderer* m_renderer;
    TextPainter m_text;
    ViewTransform m_view;
    std::map<int32_t, CachedImage> m_images;
    std::map<const Picture*, CachedPicture> m_pictures;
};
