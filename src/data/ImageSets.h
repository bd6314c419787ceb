#pragma once
#include <cstdint>
#include <string>
#include <vector>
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
class FileSystem;
// The native paths of the pictures LoadImageSets loads, in its order.
std::vector<std::string> PictureFilesToLoad(const FileSystem& files);
