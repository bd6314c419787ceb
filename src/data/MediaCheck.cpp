#include "data/MediaCheck.h"

#include "game/CursorFiles.h"
#include "platform/AudioDevice.h"
#include "platform/Files.h"
#include "platform/ImageDecoder.h"
#include "platform/NullAudio.h"
#include "sound/SoundTable.h"

namespace {

constexpr const char* kSoundFolder = ".\\gameresource\\sound";

bool SoundDecodes(const FileSystem& files, AudioDevice* device, const std::string& gamePath)
{
    if (device) {
        const int handle = device->Load(files.NativePath(gamePath));
        if (handle < 0)
            return false;
        device->Free(handle);
        return true;
    }
    // Only the head: the chunk headers stand at the start of the file.
    std::string head;
    files.ReadInChunks(gamePath, 64 * 1024, [&](std::string_view piece) {
        head.assign(piece);
        return false;
    });
    return WaveLengthMs(head) >= 0;
}

bool CursorDecodes(const FileSystem& files, ImageDecoder* decoder, const std::string& gamePath)
{
    if (decoder)
        return decoder->Decode(files.NativePath(gamePath)) != nullptr;
    // ICONDIR: reserved 0, type 2 (cursor), at least one image.
    std::string head;
    files.ReadInChunks(gamePath, 6, [&](std::string_view piece) {
        head.assign(piece);
        return false;
    });
    return head.size() == 6 && head[0] == 0 && head[1] == 0 && head[2] == 2 && head[3] == 0 &&
           (head[4] != 0 || head[5] != 0);
}

}  // namespace

std::vector<MediaFailure> CheckMediaFiles(const FileSystem& files, const MediaDecoders& decoders)
{
    std::vector<MediaFailure> failures;
    std::vector<std::string> sounds;
    files.ListFiles(kSoundFolder, sounds);
    for (const std::string& path : sounds) {
        int32_t group = 0, key = 0;
        if (!SoundKeysFromPath(path, group, key))
            continue;  // not a sound the game loads
        if (!SoundDecodes(files, decoders.sounds, path))
            failures.push_back({files.NativePath(path),
                                "cannot be decoded as a PCM wave file; the game shows \"No find Music sound.\" "
                                "for it at every start and plays nothing in its place"});
    }
    for (const char* path : kCursorFiles)
        if (!CursorDecodes(files, decoders.pictures, path))
            failures.push_back({files.NativePath(path),
                                files.FileExists(path)
                                    ? "cannot be decoded as a cursor; the window shows the system's arrow instead"
                                    : "missing; the window shows the system's arrow instead"});
    return failures;
}
