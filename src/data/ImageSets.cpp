/*
 * Lists and loads two sets of pictures: those of the gameimgs folder, found by the group and key
 * in their names, and the frame pictures, found by their index. FramePicturePaths fixes the frame
 * indices and PassBannerFrame works out an index from the same counts, so the two must change
 * together. PictureFilesToLoad gives the paths in the order LoadImageSets asks for them, which
 * lets the decoder start early. The passes must be in g.state.m_passes before LoadImageSets runs,
 * since their banner numbers lengthen the frame list.
 */
#include "data/ImageSets.h"

#include <algorithm>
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
    // A dot before the start belongs to a folder: in ".\sounds\readme" the only dot is at 0 and
    // the name starts at 9, so there is no extension to cut and the name comes back empty.
    if (dot == std::string::npos || dot < start)
        return {};
    return path.substr(start, dot - start);
}

// c_201_3 gives group 201 and key 3. The first piece is not looked at and pieces after the third
// are ignored; on false both outputs keep what they held.
bool PictureGroupKey(const std::string& name, int32_t& group, int32_t& key)
{
    const std::vector<std::string> pieces = SplitString(name, '_');
    if (pieces.size() < 3)
        return false;
    group = ReadInt(pieces[1]);
    key = ReadInt(pieces[2]);
    return true;
}

namespace {

constexpr const char* kProcFolder = ".\\gameresource\\proc\\";
constexpr int32_t kFirstBannerFrame = 9;  // k01.png
constexpr int32_t kFixedBanners = kFixedBannerPictures;
// 9 xing, 18 k and 10 gs pictures: indices 0 to 36, so the first extra banner takes 37. It must
// follow any change to the fixed list.
constexpr int32_t kFixedFrames = 37;

// The banner numbers above the fixed ones that the passes name, rising, each once.
std::vector<int32_t> ExtraBanners(const std::vector<PassRecord>& passes)
{
    std::vector<int32_t> numbers;
    for (const PassRecord& pass : passes)
        if (pass.banner > kFixedBanners)
            numbers.push_back(pass.banner);
    std::sort(numbers.begin(), numbers.end());
    // unique drops only equal neighbours, so the sort has to come first; PassBannerFrame's binary
    // search needs the rising order too.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace

std::string BannerPicturePath(int32_t k)
{
    char name[32];
    std::snprintf(name, sizeof name, "k%02d.png", static_cast<int>(k));
    return kProcFolder + std::string(name);
}

std::vector<std::string> FramePicturePaths()
{
    const std::string proc = kProcFolder;
    std::vector<std::string> paths;
    char name[32];
    for (int i = 2; i <= 10; ++i) {
        std::snprintf(name, sizeof name, "xing%02d.png", i);
        paths.push_back(proc + name);
    }
    for (int i = 1; i <= kFixedBanners; ++i)
        paths.push_back(BannerPicturePath(i));
    for (int set = 1; set <= 2; ++set)
        for (int i = 1; i <= 5; ++i) {
            std::snprintf(name, sizeof name, "gs_%d_%d.png", set, i);
            paths.push_back(proc + name);
        }
    return paths;
}

std::vector<std::string> FramePicturePaths(const std::vector<PassRecord>& passes)
{
    // Added after the fixed list, so that every index the rules name keeps its picture.
    std::vector<std::string> paths = FramePicturePaths();
    for (int32_t k : ExtraBanners(passes))
        paths.push_back(BannerPicturePath(k));
    return paths;
}

int32_t PassBannerFrame(const std::vector<PassRecord>& passes, int32_t passNum)
{
    const int32_t standing = passNum + kFirstBannerFrame;
    if (passNum < 1 || passNum > static_cast<int32_t>(passes.size()))
        return standing;
    // With banners 25, 20 and 3 on passes 1 to 3, the extra list is 20, 25: pass 1 gets frame 38,
    // pass 2 frame 37, and pass 3 frame 9 + 3 - 1 = 11.
    const int32_t k = passes[static_cast<size_t>(passNum - 1)].banner;
    if (k < 1)
        return standing;
    if (k <= kFixedBanners)
        return kFirstBannerFrame + k - 1;
    const std::vector<int32_t> extra = ExtraBanners(passes);
    // The search finds k itself, because this pass's own banner is among the numbers ExtraBanners
    // collected.
    return kFixedFrames + static_cast<int32_t>(std::lower_bound(extra.begin(), extra.end(), k) - extra.begin());
}

std::vector<std::string> PictureFilesToLoad(const FileSystem& files, const std::vector<PassRecord>& passes)
{
    std::vector<std::string> list, natives;
    files.ListFiles(kGameImagesFolder, list);
    for (const std::string& path : list)
        natives.push_back(files.NativePath(path));
    for (const std::string& path : FramePicturePaths(passes))
        natives.push_back(files.NativePath(path));
    return natives;
}

std::vector<std::string> PictureFilesToLoad(const FileSystem& files)
{
    return PictureFilesToLoad(files, {});
}

void LoadImageSets(GameContext& g)
{
    std::vector<std::string> list;
    // Without a file system the list stays empty and nothing is prefetched, but the frame pictures
    // are still asked for below.
    const FileSystem* files = g.platform.files;
    if (files)
        files->ListFiles(kGameImagesFolder, list);
    // Every picture below is asked for in this order: let the decoder start
    // on all of them at once, on every core.
    if (ImageDecoder* decoder = g.platform.images; decoder && files)
        decoder->Prefetch(PictureFilesToLoad(*files, g.state.m_passes));
    for (const std::string& path : list) {
        const int32_t image = g.draw.LoadImageFile(path);
        int32_t group = 0, key = 0;
        if (!PictureGroupKey(PictureName(path), group, key))
            throw InvalidArgument(g.ShownPath(path) + ": a picture in gameimgs must be named prefix_group_key.ext "
                                         "(like c_201_3.png); move other files out of the folder");
        g.state.m_images.push_back({image, key, group});
    }
    for (const std::string& path : FramePicturePaths(g.state.m_passes))
        g.draw.AddFrameImage(path);
}
