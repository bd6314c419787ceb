#pragma once
// What the drawing control holds: images (decoded pixels and the texts written
// into them), picture objects, lines, the background, the view and the
// frame-picture list. The window draws it; the headless runner keeps it only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "draw/EntityTable.h"
#include "platform/ImageDecoder.h"

struct SceneText {
    std::string text;
    int red = 0, green = 0, blue = 0;
    int x = 0, y = 0;           // pixels of the image
    std::string font;
    int size = 0;
};

struct SceneImage {
    std::string path;                        // as the game passed it
    std::shared_ptr<const Picture> picture;  // null when it could not be decoded
    std::vector<SceneText> texts;            // at most one per spot: the latest
    int frame = -1;                          // >= 0: shows that frame picture instead
    uint64_t version = 0;                    // grows whenever what the image shows changes
};

struct SceneObject {
    float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    int32_t image = 0;
    bool hidden = false;
    bool removed = false;
    // Placement on top of the rectangle: world = rotate(angle) * point + (tx, ty).
    // SetObjectRect starts it afresh; RotateObject and MoveObjectBy add to it.
    float angle = 0;
    float tx = 0, ty = 0, tz = 0;
};

struct SceneLine {
    float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    float width = 1, red = 1, green = 1, blue = 1;
    bool hidden = false;
};

struct SceneBox {
    double c1[3] = {0, 0, 0};
    double c2[3] = {0, 0, 0};
};

struct SceneModel {
    std::map<int32_t, SceneImage> images;   // ids from 1
    EntityTable<SceneObject> objects;       // picture objects; lines and boxes share the id space
    std::map<int32_t, SceneLine> lines;
    std::map<int32_t, SceneBox> boxes;
    int32_t nextImageId = 1;
    int32_t nextEntityId = 1;
    std::string backgroundPath;
    // Where the background's file is; it is decoded only when drawn, since
    // the game never learns whether it could be.
    std::string backgroundFile;
    std::vector<std::string> framePaths;
    std::vector<std::shared_ptr<const Picture>> framePictures;
    std::string cursorPath;
    // The view: the box ZoomExtents fitted, and the pan offset in pixels.
    float viewX1 = -1, viewY1 = -1, viewX2 = 11, viewY2 = 7;
    int panX = 0, panY = 0;
    uint64_t refreshCount = 0;
    uint64_t wheelCount = 0;
    // What the window needs to know to draw only when the picture changes:
    // `shownVersion` grows with every change a player could see, `orderVersion`
    // when something drawn comes, goes, or changes its place in the z order.
    uint64_t shownVersion = 0;
    uint64_t orderVersion = 0;
};

// Whether an object shows at all (a hidden or picture-less one draws nothing).
inline bool Shows(const SceneObject& o)
{
    return !o.hidden && !o.removed && o.image != 0;
}
