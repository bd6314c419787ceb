/*
 * Looks for sound, cursor and picture files that would not load and returns a list of failures,
 * each with a path and a reason. Sounds and pictures come from folder listings, while cursors come
 * from a fixed list, so only a cursor can be reported as missing. The helpers return an empty
 * string for a good file and otherwise the reason, which the public functions wrap in the effect
 * on the game. Media headers are tested before a platform decoder sees a file, and picture files
 * are judged by header alone.
 */
#include "data/MediaCheck.h"

#include <cctype>

#include "data/ImageSets.h"

#include "game/CursorFiles.h"
#include "platform/AudioDevice.h"
#include "platform/Files.h"
#include "platform/ImageDecoder.h"
#include "platform/MediaHeaders.h"
#include "platform/NullAudio.h"
#include "sound/SoundTable.h"

namespace {

constexpr const char* kSoundFolder = ".\\gameresource\\sound";
constexpr const char* kFixedPicturesFolder = ".\\gameresource\\proc";

// Our own header reader first, as every load does; then, with a device, the
// device's own decoding. Empty when the sound loads, else why not.
std::string SoundProblem(const FileSystem& files, AudioDevice* device, const std::string& gamePath)
{
    const std::string native = files.NativePath(gamePath);
    // The header verdict comes first, so a file it refuses never reaches the device, and its more
    // exact reason is the one reported.
    if (std::string problem = media::SoundFileProblem(native); !problem.empty())
        return problem;
    if (device) {
        const int handle = device->Load(native);
        if (handle < 0)
            return "the mixer cannot decode it";
        // The handle was needed only to prove that the load works; releasing it at once keeps a
        // long folder from piling up loaded sounds.
        device->Free(handle);
    }
    return {};
}

std::string CursorProblem(const FileSystem& files, ImageDecoder* decoder, const std::string& gamePath)
{
    const std::string native = files.NativePath(gamePath);
    std::string head;
    uint64_t size = 0;
    if (std::string problem = media::ReadHead(native, media::kHeadBytes, head, size); !problem.empty())
        return problem;
    if (std::string problem = media::PictureProblem(head, size); !problem.empty())
        return problem;
    // With a decoder its answer is final, and the cursor header test below is skipped; that test
    // stands in only when there is no decoder.
    if (decoder)
        return decoder->Decode(native) ? std::string() : "the picture decoder cannot decode it";
    // ICONDIR: reserved 0, type 2 (cursor), at least one image.
    if (head.size() < 6 || head[0] != 0 || head[1] != 0 || head[2] != 2 || head[3] != 0 ||
        (head[4] == 0 && head[5] == 0))
        return "no cursor header";
    return {};
}

bool IsPictureName(const std::string& path)
{
    // The search covers the whole path: for ".\gameresource\proc\readme" it finds the leading dot,
    // and the long "extension" that results matches nothing, so the file is rejected all the same.
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = path.substr(dot + 1);
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // non-ASCII byte in a name can give.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "bmp";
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
        if (const std::string problem = SoundProblem(files, decoders.sounds, path); !problem.empty())
            failures.push_back({files.NativePath(path),
                                "cannot be decoded as a PCM wave file; the game shows \"No find Music sound.\" "
                                "for it at every start and plays nothing in its place (" + problem + ")"});
    }
    for (const char* path : kCursorFiles) {
        // Tested apart from decoding so that an absent cursor gets its own message and is not also
        // reported as undecodable.
        if (!files.FileExists(path)) {
            failures.push_back({files.NativePath(path), "missing; the window shows the system's arrow instead"});
            continue;
        }
        if (const std::string problem = CursorProblem(files, decoders.pictures, path); !problem.empty())
            failures.push_back({files.NativePath(path),
                                "cannot be decoded as a cursor; the window shows the system's arrow instead (" +
                                    problem + ")"});
    }
    return failures;
}

std::vector<MediaFailure> CheckPictureHeaders(const FileSystem& files)
{
    std::vector<MediaFailure> failures;
    std::vector<std::string> pictures;
    files.ListFiles(kGameImagesFolder, pictures);
    std::vector<std::string> fixed;
    files.ListFiles(kFixedPicturesFolder, fixed);
    for (const std::string& path : fixed)
        if (IsPictureName(path))
            pictures.push_back(path);
    for (const std::string& path : pictures) {
        int32_t group = 0, key = 0;
        // Searching backwards from position 0 is a prefix test, so the group-and-key naming rule
        // applies only to paths that begin with the images folder; the others go straight to the
        // header check.
        if (path.rfind(kGameImagesFolder, 0) == 0 && !PictureGroupKey(PictureName(path), group, key))
            continue;  // reported by its name already
        const std::string native = files.NativePath(path);
        // A file that is no picture at all fails to load as it always did
        // (packs in the making hold placeholders); what is said here is what
        // no decoder is allowed to see.
        if (const std::string problem = media::PictureFileProblem(native);
            !problem.empty() && problem != media::kNotAPicture && problem != "an empty file")
            failures.push_back({native, "refused before decoding (" + problem +
                                            "); the game treats it as a picture that does not load"});
    }
    return failures;
}
