/*
 * Maps a picture path to the path of its version in a language and decodes whichever of the two
 * applies. LanguageVersionPath only builds the name; PictureFileIn checks the disk for it, and
 * Decode and Prefetch reach that check through FileFor with the language last set. The disk is
 * asked again on each call, so nothing here remembers which versions exist.
 */
#include "platform/LanguagePictures.h"

#include <sys/stat.h>

#include "platform/Files.h"

std::string LanguageVersionPath(const FileSystem& files, const std::string& nativePath, const std::string& language)
{
    if (language.empty())
        return nativePath;
    const std::string folder = LanguagePictureFolder(language);
    std::string root = files.ResourcesDir();
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    // The slash after the root is required, or with root /a/res the path /a/res2/x.png would count
    // as inside. /a/res/p/x.png becomes /a/res/lang/zh/p/x.png.
    if (nativePath.size() > root.size() + 1 && nativePath.compare(0, root.size(), root) == 0 &&
        nativePath[root.size()] == '/')
        return root + "/" + folder + nativePath.substr(root.size());
    // Outside the resources folder: beside the file.
    const size_t cut = nativePath.find_last_of('/');
    if (cut == std::string::npos)
        return folder + "/" + nativePath;
    // substr(cut) keeps the slash: /g/bk.jpg gives /g/ + lang/zh + /bk.jpg.
    return nativePath.substr(0, cut + 1) + folder + nativePath.substr(cut);
}

std::string PictureFileIn(const FileSystem& files, const std::string& nativePath, const std::string& language)
{
    if (language.empty() || nativePath.empty())
        return nativePath;
    const std::string version = LanguageVersionPath(files, nativePath, language);
    struct stat st;
    return ::stat(version.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? version : nativePath;
}

std::string LanguagePictureDecoder::FileFor(const std::string& nativePath) const
{
    return PictureFileIn(m_files, nativePath, m_language);
}

std::shared_ptr<const Picture> LanguagePictureDecoder::Decode(const std::string& nativePath)
{
    const std::string file = FileFor(nativePath);
    // Equal paths mean no version was found, so a failed decode is not repeated on the same file.
    if (file == nativePath)
        return m_pictures.Decode(nativePath);
    if (auto picture = m_pictures.Decode(file))
        return picture;
    return m_pictures.Decode(nativePath);
}

void LanguagePictureDecoder::Prefetch(const std::vector<std::string>& nativePaths)
{
    if (m_language.empty())
        return m_pictures.Prefetch(nativePaths);
    std::vector<std::string> files;
    files.reserve(nativePaths.size());
    for (const std::string& path : nativePaths)
        files.push_back(FileFor(path));
    m_pictures.Prefetch(files);
}
