#pragma once
// The pictures with words in the player's language (platform/LanguagePictures.h):
// the game's decoder follows the language of the window's texts, and a change
// of language reaches the pictures already opened at once. The game's paths,
// ids and trace stay as they are.

class FileSystem;
class LanguagePictureDecoder;
class SceneRenderer;
struct SceneModel;
struct WindowParts;

// At the start, before the game opens a picture: the decoder in the texts'
// language, and the renderer drawing the backgrounds in it too.
void ShowPicturesInLanguage(LanguagePictureDecoder& pictures, SceneRenderer& renderer);
// After a change of language in the menu.
void ShowPicturesInLanguage(WindowParts& parts);
// Decodes again every picture of the scene (images and frame pictures) whose
// file in the decoder's language is not the one it shows; one that no longer
// decodes keeps what it showed. The window draws again.
void RedecodeInLanguage(SceneModel& scene, LanguagePictureDecoder& pictures, const FileSystem& files);
