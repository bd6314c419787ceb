#pragma once
// Pictures in the player's language. A pack may hold a version of any picture
// for a language: the picture gameresource/proc/k01.png of the resources
// folder has its Chinese version at lang/zh/gameresource/proc/k01.png, of the
// same size; a picture outside the resources folder (bk.jpg beside the
// executable) has its version in lang/zh/ of that file's folder. The versions
// stay out of the picture folders the game reads whole (gameimgs), so they
// never enter its image table; a picture without a version shows as it is.

#include <memory>
#include <string>
#include <vector>

#include "platform/ImageDecoder.h"

class FileSystem;

// The folder of a language's pictures, relative to the resources folder
// ("lang/zh"); the content generator writes there.
inline std::string LanguagePictureFolder(const std::string& language)
{
    return "lang/" + language;
}

// Where the version in `language` of a picture file would be (native paths).
std::string LanguageVersionPath(const FileSystem& files, const std::string& nativePath, const std::string& language);

// The file to show for a picture file: its version in `language` when the
// pack has one, else the file itself.
std::string PictureFileIn(const FileSystem& files, const std::string& nativePath, const std::string& language);

// The decoder the game is handed: what it decodes is the picture's version in
// the language wherever the pack has one, so the game opens, numbers and
// traces the pictures by their own paths in every language. A version that
// does not decode leaves the picture itself. With no language (the headless
// runner) it is the decoder it wraps.
class LanguagePictureDecoder : public ImageDecoder {
public:
    LanguagePictureDecoder(ImageDecoder& pictures, const FileSystem& files) : m_pictures(pictures), m_files(files) {}
    // For the pictures decoded from now on; "" for the pictures themselves.
    void SetLanguage(const std::string& language) { m_language = language; }
    const std::string& Language() const { return m_language; }
    // The file shown for a picture file the game opens.
    std::string FileFor(const std::string& nativePath) const;

    std::shared_ptr<const Picture> Decode(const std::string& nativePath) override;
    void Prefetch(const std::vector<std::string>& nativePaths) override;

private:
    ImageDecoder& m_pictures;
    const FileSystem& m_files;
    std::string m_language;
};
