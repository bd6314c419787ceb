#pragma once
// Draws the drawing control's scene model into the window: a border colour,
// the background stretched over the backdrop's rectangle of the scene, then
// the picture objects and lines in z order (ties by id) through the fitted
// view. A frame is one pass over a flat list kept in that order, made again
// only when something drawn comes, goes or changes its z. Textures are made
// once per picture and again only when what an image shows changes (its
// texts or frame); the background is scaled to its rectangle once, not each frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/AheadLoader.h"
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/ViewTransform.h"

struct SDL_Renderer;
struct SDL_FRect;
struct SDL_Texture;
struct SceneModel;
struct SceneImage;
struct SceneObject;
struct SceneLine;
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
    // The file drawn for the scene's background file (its version in the
    // player's language); the file itself without one.
    void ShowPictureFiles(std::function<std::string(const std::string&)> fileFor) { m_fileFor = std::move(fileFor); }
    // An image drawn as its own picture even while told to show a frame
    // picture (0: none): the window's mend of a frame left over from before.
    void ShowOwnPicture(int32_t image) { m_ownPicture = image; }
    // The view of the last frame drawn (for mapping the mouse).
    const ViewTransform& View() const { return m_view; }
    // The texture of one of the scene's images (null when it has none), for
    // pages that show a picture outside the scene, such as the almanac.
    SDL_Texture* TextureOfImage(const SceneModel& scene, int32_t id) { return ImageTexture(scene, id); }
    // Textures held, for the window's bookkeeping and its tests.
    size_t TextureCount() const;
    // Whether the picture file is being read ahead of being shown (or was,
    // and waits to be).
    bool ReadingAhead(const std::string& nativePath) const { return m_ahead->Holds(nativePath); }
    // How many pictures have been drawn for the first time (their texture
    // made), for the frame pacing benchmark to find the frames that did it.
    uint64_t FirstShowings() const { return m_firstShowings; }
    // Has the pictures of these images read on other cores, in this order,
    // ahead of their first showing (those already drawn or held are skipped).
    void ReadAhead(const SceneModel& scene, const std::vector<int32_t>& imageIds);

private:
    struct Item {
        float z;
        int32_t id;
        const SceneObject* object;  // one of these two
        const SceneLine* line;
    };
    struct ImageSlot {
        const SceneImage* image = nullptr;
        uint64_t version = ~uint64_t{0};
        const Picture* source = nullptr;
        SDL_Texture* texture = nullptr;  // not owned unless `written`
        bool written = false;            // a texture of its own, with the image's texts
        std::shared_ptr<const uint32_t> basePixels;  // kept for writing texts again
    };
    struct CachedPicture {
        std::shared_ptr<const Picture> picture;  // kept so its address stays unique
        SDL_Texture* texture = nullptr;
    };

    void BuildList(const SceneModel& scene);
    SDL_Texture* ImageTexture(const SceneModel& scene, int32_t id);
    SDL_Texture* PictureTexture(const std::shared_ptr<const Picture>& picture);
    SDL_Texture* MakeTexture(const Picture& picture, const uint32_t* pixels, const SceneImage* withTexts);
    std::shared_ptr<const uint32_t> PixelsOf(const Picture& picture);
    void DecodeFamilyAhead(const SceneModel& scene, const SceneImage& image);
    void ForgetUnshownFrame(const SceneModel& scene, const Picture* picture);
    void DrawBackground(const SceneModel& scene, int w, int h);
    void DrawObject(SDL_Texture* texture, const SceneObject& o);
    void DrawLine(float x1, float y1, float x2, float y2, float width, float r, float g, float b);
    void Forget();

    SDL_Renderer* m_renderer;
    TextPainter m_text;
    ViewTransform m_view;
    const SceneModel* m_scene = nullptr;
    uint64_t m_listVersion = ~uint64_t{0};
    std::vector<Item> m_list;
    std::vector<ImageSlot> m_imageSlots;  // by image id
    std::unordered_map<const Picture*, CachedPicture> m_pictures;
    // Pictures whose pixels are read from their files on other cores, ahead of
    // being shown; each is handed out once, to make its texture.
    std::unique_ptr<AheadLoader<std::shared_ptr<Picture>>> m_ahead;
    // Pictures of one family: the same file name up to its last '_'.
    std::unordered_map<std::string, std::vector<const Picture*>> m_families;
    size_t m_familiesOf = 0;
    uint64_t m_firstShowings = 0;  // how many images the families were made from
    // The background, already scaled to where it is drawn.
    std::string m_backgroundFile;
    std::function<std::string(const std::string&)> m_fileFor;
    SDL_Texture* m_background = nullptr;
    int m_backgroundW = 0, m_backgroundH = 0;
    bool m_backgroundOpaque = false;
    int32_t m_ownPicture = 0;
};
