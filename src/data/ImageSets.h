#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/ObjectRecord.h"

struct GameContext;
void LoadImageSets(GameContext& g);

// The folder of the pictures found by group and key.
inline constexpr const char* kGameImagesFolder = ".\\gameresource\\gameimgs";
// The name of a picture path: after the last '\' and before the last '.'
// (empty when there is no '.' after the last '\').
std::string PictureName(const std::string& path);
// Group and key from prefix_group_key; false when the name has fewer than three pieces.
bool PictureGroupKey(const std::string& name, int32_t& group, int32_t& key);
// The 37 frame pictures, in the order of their indices.
std::vector<std::string> FramePicturePaths();
// k01.png to k18.png, always in the frame-picture list.
inline constexpr int32_t kFixedBannerPictures = 18;
// The same, then the k pictures above k18 that the passes' banner keys name,
// each once, in rising order.
std::vector<std::string> FramePicturePaths(const std::vector<PassRecord>& passes);
// The path of the k picture numbered k (k01.png ...).
std::string BannerPicturePath(int32_t k);
// The frame the pass-end sequence shows to name pass `passNum`: the picture
// its banner key names, else the one its number gives (passNum + 9).
int32_t PassBannerFrame(const std::vector<PassRecord>& passes, int32_t passNum);
class FileSystem;
// The native paths of the pictures LoadImageSets loads, in its order.
std::vector<std::string> PictureFilesToLoad(const FileSystem& files);
std::vector<std::string> PictureFilesToLoad(const FileSystem& files, const std::vector<PassRecord>& passes);
