/*
 * Makes the pictures follow the language of the texts. At the start the decoder gets the language
 * and the renderer a way to ask it for file names; after a change in the menu the decoder is
 * switched first, and then RedecodeInLanguage replaces the opened pictures that now come from
 * another file. Version counters on the images and the scene mark what changed.
 */
#include "main/WindowPictureLanguage.h"

#include "app/CKivDlg.h"
#include "draw/SceneModel.h"
#include "main/GameWindow.h"
#include "main/WindowSide.h"
#include "platform/Files.h"
#include "platform/LanguagePictures.h"
#include "platform/sdl/PlayerTexts.h"
#include "platform/sdl/SceneRenderer.h"

namespace {

const char* PictureLanguage()
{
    return ChineseShown() ? "zh" : "";
}

}  // namespace

void ShowPicturesInLanguage(LanguagePictureDecoder& pictures, SceneRenderer& renderer)
{
    pictures.SetLanguage(PictureLanguage());
    // The lambda holds the decoder by reference and asks it at each call, so it follows later
    // language changes. The decoder must outlive any use the renderer makes of it.
    renderer.ShowPictureFiles([&pictures](const std::string& file) { return pictures.FileFor(file); });
}

void ShowPicturesInLanguage(WindowParts& parts)
{
    // Without a decoder, or with the language unchanged, nothing is decoded and no version moves.
    if (!parts.pictures || parts.pictures->Language() == PictureLanguage())
        return;
    parts.pictures->SetLanguage(PictureLanguage());
    RedecodeInLanguage(parts.dlg.m_ctrlDraw.Scene(), *parts.pictures, parts.files);
}

void RedecodeInLanguage(SceneModel& scene, LanguagePictureDecoder& pictures, const FileSystem& files)
{
    for (auto& [id, image] : scene.images) {
        if (!image.picture)
            continue;
        const std::string own = files.NativePath(image.path);
        // A picture whose file is the same in both languages is left alone, which spares decoding
        // it again.
        if (image.picture->source == pictures.FileFor(own))
            continue;
        if (auto picture = pictures.Decode(own)) {
            image.picture = std::move(picture);
            // The version rises only with a new picture; after a failed decode the old picture and
            // its version both stay.
            ++image.version;
        }
    }
    // Paths and pictures are matched by index, and the loop stops at the shorter list. A frame not
    // opened yet is skipped.
    for (size_t i = 0; i < scene.framePaths.size() && i < scene.framePictures.size(); ++i) {
        auto& held = scene.framePictures[i];
        const std::string own = files.NativePath(scene.framePaths[i]);
        if (!held || held->source == pictures.FileFor(own))
            continue;
        if (auto picture = pictures.Decode(own)) {
            // As the control keeps frame pictures: read again when first shown.
            picture->ReleasePixels();
            held = std::move(picture);
            // Images refer to a frame by its index, so each one showing frame i needs a new
            // version although only the frame's picture was replaced.
            for (auto& [id, image] : scene.images)
                if (image.frame == static_cast<int>(i))
                    ++image.version;
        }
    }
    // The background is looked up in the language when drawn.
    ++scene.shownVersion;
}
