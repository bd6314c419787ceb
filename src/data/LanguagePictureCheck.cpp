/*
 * Checks the pictures under the lang folder, each of which stands in for a picture of the pack
 * when the player reads that language. CheckLanguagePictures splits every listed path into a
 * language and the path of the picture it replaces, then tests the place, the language, the
 * replaced picture, the file itself and its size. The first failed test ends the work on that
 * file, so a file gives one failure at most.
 */
#include "data/LanguagePictureCheck.h"

#include <string>

#include "platform/Files.h"
#include "platform/ImageDecoder.h"
#include "platform/MediaHeaders.h"

namespace {

// The languages whose pictures the window shows.
bool KnownLanguage(const std::string& language)
{
    // Compared with case, so a folder named ZH counts as unknown.
    return language == "zh";
}

std::string Size(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

std::vector<MediaFailure> CheckLanguagePictures(const FileSystem& files, ImageDecoder* decoder)
{
    std::vector<MediaFailure> failures;
    // LanguagePictureFolder's top folder, as the game spells it.
    const std::string top = ".\\lang";
    std::vector<std::string> list;
    files.ListFiles(top, list);
    for (const std::string& path : list) {
        // ".\lang\<language>\<the picture's own path>"
        const size_t from = top.size() + 1;
        // For ".\lang\zh\gameresource\a.png" from is 7 and cut is 9: the language is "zh" and the
        // picture's own path is ".\gameresource\a.png". A file directly in lang has no second '\'
        // and is reported.
        const size_t cut = path.find('\\', from);
        const std::string native = files.NativePath(path);
        if (cut == std::string::npos) {
            failures.push_back({native, "stands for no picture: a picture's version in a language goes into "
                                        "lang/<language>/ under the picture's own path"});
            continue;
        }
        const std::string language = path.substr(from, cut - from);
        const std::string own = ".\\" + path.substr(cut + 1);
        if (!KnownLanguage(language)) {
            failures.push_back({native, "is in lang/" + language +
                                            "/, a language the game does not show (only lang/zh/, to a player "
                                            "who reads Chinese)"});
            continue;
        }
        const std::string ownNative = files.NativePath(own);
        media::PictureHeader ownHeader;
        // This also fills ownHeader, which the size test at the end relies on.
        if (!files.FileExists(own) || !media::PictureFileProblem(ownNative, &ownHeader).empty()) {
            failures.push_back({native, "stands for " + ownNative +
                                            ", which is no picture of the pack; the game never shows it"});
            continue;
        }
        media::PictureHeader header;
        std::string problem = media::PictureFileProblem(native, &header);
        // The decoder is tried only on a file whose header reads well; without a decoder the
        // header alone decides.
        if (problem.empty() && decoder && !decoder->Decode(native))
            problem = "the picture decoder cannot decode it";
        if (!problem.empty()) {
            failures.push_back({native, "cannot be read as a picture (" + problem + "); the game shows " +
                                            ownNative + " in its place"});
            continue;
        }
        // Both headers were read without a problem by now, so the sizes can be compared.
        if (header.width != ownHeader.width || header.height != ownHeader.height)
            failures.push_back({native, "is " + Size(header.width, header.height) + " but " + ownNative + " is " +
                                            Size(ownHeader.width, ownHeader.height) +
                                            "; it must be the same size, since the game places it and writes "
                                            "into it in that picture's pixels"});
    }
    return failures;
}
