#pragma once
// The pictures of a pack in another language (lang/zh/, see
// platform/LanguagePictures.h): each must load and have the size of the
// picture it stands for, since the game lays out and writes its numbers in
// that picture's pixels.

#include <vector>

#include "data/MediaCheck.h"

class FileSystem;
class ImageDecoder;

// In the order of the files below lang/; `decoder` null: headers only.
std::vector<MediaFailure> CheckLanguagePictures(const FileSystem& files, ImageDecoder* decoder);
