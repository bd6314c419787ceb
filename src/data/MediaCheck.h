#pragma once
// Every sound and cursor file the game loads, checked and decoded the way the
// game would decode it, so that --check finds a broken file before a player meets
// "No find Music sound." or a missing cursor.

#include <string>
#include <vector>

class AudioDevice;
class FileSystem;
class ImageDecoder;

// The decoders of the platform. Without one, the file's header is read
// instead: a wave file must be PCM, a cursor must carry a cursor header.
struct MediaDecoders {
    AudioDevice* sounds = nullptr;
    ImageDecoder* pictures = nullptr;
};

struct MediaFailure {
    std::string path;     // as this machine spells it
    std::string problem;
};

// In the order the game loads them: the sound folder, then the cursors.
std::vector<MediaFailure> CheckMediaFiles(const FileSystem& files, const MediaDecoders& decoders);

// Every picture of gameimgs (named by group and key) and every picture file
// below gameresource/proc, by its header only: a file over the limits of
// platform/MediaHeaders.h, or not a picture the game decodes.
std::vector<MediaFailure> CheckPictureHeaders(const FileSystem& files);
