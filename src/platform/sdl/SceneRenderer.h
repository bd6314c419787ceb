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
struct SDL_Surface;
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
    // How many frame pictures (the pass-end banners) and backgrounds (the
    // failure and finale pictures among them) were drawn for the first time.
    uint64_t FramePictureShowings() const { return m_framePictureShowings; }
    // Pictures the last frame drew.
    size_t PicturesDrawn() const { return m_picturesDrawn; }
    // Milliseconds spent getting pictures' pixels and making their textures.
    double TextureMs() const { return m_textureMs; }
    // Has the pictures of these images read on other cores, in this order,
    // ahead of their first showing (those already drawn or held are skipped),
    // and their textures made by MakeTexturesAhead once they are in.
    void ReadAhead(const SceneModel& scene, const std::vector<int32_t>& imageIds);
    // The same for frame pictures (by index), read only: their textures go
    // once no image shows them, so they are made when first shown.
    void ReadFramesAhead(const SceneModel& scene, const std::vector<int32_t>& frames);
    // Background files (native paths, as the scene names them) decoded on
    // other cores ahead of being shown, and made into textures ahead; each
    // is handed out once. `replace`: those asked before and not shown yet
    // (the opening's, skipped) are let go, all but the one the scene shows
    // now (drawn next).
    void ReadBackgroundsAhead(const std::vector<std::string>& nativePaths, bool replace = false);
    bool ReadingBackgroundAhead(const std::string& nativePath) const;
    // Makes the textures of pictures read ahead whose pixels are in, oldest
    // asked first, until `budgetMs` have gone by (at least one): a frame with
    // room to spare takes a few, so the frame that first shows a kind makes
    // none. A background read ahead is made alone, at the size the last
    // frame drew backgrounds at. Returns how many it made.
    size_t MakeTexturesAhead(double budgetMs);
    // Pictures asked ahead whose textures are still to be made.
    size_t TexturesToMake() const { return m_toMake.size(); }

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
        bool drawn = false;  // made ahead until a frame draws it
    };

    void BuildList(const SceneModel& scene);
    SDL_Texture* ImageTexture(const SceneModel& scene, int32_t id);
    // `drawing`: asked by a frame that draws it (not ahead of need).
    SDL_Texture* PictureTexture(const std::shared_ptr<const Picture>& picture, bool drawing = true);
    SDL_Texture* MakeTexture(const Picture& picture, const uint32_t* pixels, const SceneImage* withTexts);
    std::shared_ptr<const uint32_t> PixelsOf(const Picture& picture);
    void DecodeFamilyAhead(const SceneModel& scene, const SceneImage& image);
    void ForgetUnshownFrame(const SceneModel& scene, const Picture* picture);
    void DrawBackground(const SceneModel& scene, int w, int h);
    // `next`: the next of a sequence now showing, made ahead before the rest.
    void AskBackgrounds(const std::vector<std::string>& nativePaths, bool next);
    SDL_Texture* ScaledTexture(SDL_Texture* source, int width, int height, int w, int h);
    SDL_Texture* BackgroundTexture(SDL_Surface* loaded, const std::string& file, int w, int h, bool& opaque);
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
    // Pictures read ahead whose textures are made ahead too, in the order asked.
    std::vector<std::shared_ptr<const Picture>> m_toMake;
    // Backgrounds decoded ahead of being shown, those whose textures are
    // still to be made ahead (in the order asked), and those made, with
    // their size.
    struct ReadyBackground {
        SDL_Texture* texture;
        int w, h;
        bool opaque;
    };
    std::unique_ptr<AheadLoader<SDL_Surface*>> m_backgroundsAhead;
    struct BackgroundToMake {
        std::string file;
        bool next;  // the next of a sequence showing now
    };
    std::vector<BackgroundToMake> m_backgroundsToMake;
    std::unordered_map<std::string, ReadyBackground> m_backgroundsReady;
    // Pictures of one family: the same file name up to its last '_'.
    std::unordered_map<std::string, std::vector<const Picture*>> m_families;
    size_t m_familiesOf = 0;
    uint64_t m_firstShowings = 0;  // how many images the families were made from
    uint64_t m_framePictureShowings = 0;
    double m_textureMs = 0;
    size_t m_picturesDrawn = 0;
    // The background, already scaled to where it is drawn.
    std::string m_backgroundFile;
    std::function<std::string(const std::string&)> m_fileFor;
    SDL_Texture* m_background = nullptr;
    int m_backgroundW = 0, m_backgroundH = 0;
    bool m_backgroundOpaque = false;
    int32_t m_ownPicture = 0;
};
