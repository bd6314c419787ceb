#include "data/ImageSets.h"

#include <cstdio>

#include "data/TestIni.h"
#include "game/GameContext.h"
#include "platform/Files.h"
#include "platform/ImageDecoder.h"

std::string PictureName(const std::string& path)
{
    const size_t slash = path.find_last_of('\\');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < start)
        return {};
    return path.substr(start, dot - start);
}

bool PictureGroupKey(const std::string& name, int32_t& group, int32_t& key)
{
    const std::vector<std::string> pieces = SplitString(name, '_');
    if (pieces.size() < 3)
        return false;
    group = ReadInt(pieces[1]);
    key = ReadInt(pieces[2]);
    return true;
}

std::vector<std::string> FramePicturePaths()
{
    const std::string proc = ".\\gameresource\\proc\\";
    std::vector<std::string> paths;
    char name[32];
    for (int i = 2; i <= 10; ++i) {
        std::snprintf(name, sizeof name, "xing%02d.png", i);
        paths.push_back(proc + name);
    }
    for (int i = 1; i <= 18; ++i) {
        std::snprintf(name, sizeof name, "k%02d.png", i);
        paths.push_back(proc + name);
    }
    for (int set = 1; set <= 2; ++set)
        for (int i = 1; i <= 5; ++i) {
            std::snprintf(name, sizeof name, "gs_%d_%d.png", set, i);
            paths.push_back(proc + name);
        }
    return paths;
}

std::vector<std::string> PictureFilesToLoad(const FileSystem& files)
{
    std::vector<std::string> list, natives;
    files.ListFiles(kGameImagesFolder, list);
    for (const std::string& path : list)
        natives.push_back(files.NativePath(path));
    for (const std::string& path : FramePicturePaths())
        natives.push_back(files.NativePath(path));
    return natives;
}

void LoadImageSets(GameContext& g)
{
    std::vector<std::string> list;
    const FileSystem* files = g.platform.files;
    if (files)
        files->ListFiles(kGameImagesFolder, list);
    // Every picture below is asked for in this order: let the decoder start
    // on all of them at once, on every core.
    if (ImageDecoder* decoder = g.platform.images; decoder && files)
        decoder->Prefetch(PictureFilesToLoad(*files));
    for (const std::string& path : list) {
        const int32_t image = g.draw.LoadImageFile(path);
        int32_t group = 0, key = 0;
        if (!PictureGroupKey(PictureName(path), group, key))
            throw InvalidArgument(g.ShownPath(path) + ": a picture in gameimgs must be named prefix_group_key.ext "
                                         "(like c_201_3.png); move other files out of the folder");
        g.state.m_images.push_back({image, key, group});
    }
    for (const std::string& path : FramePicturePaths())
        g.draw.AddFrameImage(path);
}
