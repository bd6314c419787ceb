// The sound table: every wave file under the sound folder, addressed by the
// (group, key) pair its name carries, played and stopped through the audio
// device the platform hands us.
#include "sound/SoundTable.h"

#include <cctype>
#include <fstream>
#include <iostream>

#include "platform/AudioDevice.h"
#include "platform/Files.h"
#include "platform/MediaHeaders.h"
#include "platform/MessageBoxes.h"
#include "platform/NullAudio.h"
#include "platform/TextValues.h"
#include "platform/Trace.h"
#include "sound/SoundIds.h"

namespace {

constexpr const char* kSoundFolder = ".\\gameresource\\sound";

void Trace(SoundTable& table, const char* op, const std::vector<TraceValue>& args, const TraceValue& ret)
{
    if (table.trace)
        table.trace->Record(op, args, ret);
}

// The device when one can play; null when the game runs silent.
AudioDevice* PlayingDevice(const SoundTable& table)
{
    if (!table.music || table.music->silent)
        return nullptr;
    return table.music->device;
}

bool EqualsNoCase(const std::string& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

// Without a device we cannot ask it whether a file loads, so we read the
// file's header ourselves, by the same rules the device's loads go through
// first: a file that is not a playable wave is still reported, as it would be
// with a device.
bool LooksLikeWave(const std::string& nativePath)
{
    return media::SoundFileProblem(nativePath).empty();
}

// Loads the file into entry `index` (a new entry, so it holds no sound yet).
void LoadSoundInto(SoundTable& table, size_t index, const std::string& path)
{
    SoundEntry& entry = table.entries[index];
    AudioDevice* device = PlayingDevice(table);
    if (entry.sound >= 0 && device) {
        if (device->IsPlaying(entry.sound))
            device->Stop(entry.sound);
        device->Free(entry.sound);
    }
    entry.sound = -1;

    const std::string native = table.files ? table.files->NativePath(path) : path;
    bool broken = false;
    if (device) {
        entry.sound = device->Load(native);
        broken = entry.sound < 0;
    } else {
        broken = !LooksLikeWave(native);
    }
    Trace(table, "LoadSound", {path}, entry.sound >= 0);
    if (broken) {
        std::cerr << "tesmar: sound file " << native
                  << " cannot be loaded: missing, unreadable or not a PCM wave file\n";
        ShowTracedBox(table.boxes, table.trace, kSoundLoadFailedText);
    }
}

}  // namespace

bool SoundKeysFromPath(const std::string& path, int32_t& group, int32_t& key)
{
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('\\');
    if (dot == std::string::npos)
        return false;
    if (!EqualsNoCase(path.substr(dot + 1), "wav"))
        return false;
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string name = dot >= nameStart ? path.substr(nameStart, dot - nameStart) : std::string();
    const std::vector<std::string> parts = SplitString(name, '_');
    if (parts.size() < 3)
        return false;
    group = ReadInt(parts[1]);
    key = ReadInt(parts[2]);
    return true;
}

void StartMusic(SoundTable& table)
{
    table.music.reset();
    auto music = std::make_unique<MusicManager>();
    music->device = table.audio;
    music->silent = !music->device || !music->device->Available();
    if (music->silent)
        std::cerr << kSilentNotice << '\n';
    table.music = std::move(music);
}

std::vector<std::string> SoundFilesToLoad(const FileSystem& files)
{
    std::vector<std::string> paths, natives;
    files.ListFiles(kSoundFolder, paths);
    for (const std::string& path : paths) {
        int32_t group = 0, key = 0;
        if (SoundKeysFromPath(path, group, key))
            natives.push_back(files.NativePath(path));
    }
    return natives;
}

void LoadSounds(SoundTable& table)
{
    std::vector<std::string> paths;
    if (table.files) {
        table.files->ListFiles(kSoundFolder, paths);
        if (AudioDevice* device = PlayingDevice(table))
            device->Prefetch(SoundFilesToLoad(*table.files));
    }
    for (const std::string& path : paths) {
        int32_t group = 0, key = 0;
        if (!SoundKeysFromPath(path, group, key))
            continue;
        SoundEntry entry;
        entry.group = group;
        entry.key = key;
        table.entries.push_back(entry);
        LoadSoundInto(table, table.entries.size() - 1, path);
    }
}

int PlaySoundEntry(SoundTable& table, int32_t group, int32_t key, bool loop)
{
    int index = -1;
    for (size_t i = 0; i < table.entries.size(); ++i)
        if (table.entries[i].group == group && table.entries[i].key == key) {
            index = static_cast<int>(i);
            break;
        }
    Trace(table, "PlaySoundEntry", {int64_t{group}, int64_t{key}, loop}, int64_t{index});
    if (index < 0)
        return -1;
    // An entry whose file did not load plays nothing: its failure was
    // reported when it was loaded.
    const int sound = table.entries[index].sound;
    AudioDevice* device = PlayingDevice(table);
    if (sound >= 0 && device && !device->Play(sound, loop))
        ShowTracedBox(table.boxes, table.trace, kSoundPlayFailedText);
    return index;
}

int StopSoundEntry(SoundTable& table, int32_t key)
{
    int index = -1;
    for (size_t i = 0; i < table.entries.size(); ++i)
        if (table.entries[i].group == sound::kGameGroup && table.entries[i].key == key) {
            index = static_cast<int>(i);
            break;
        }
    Trace(table, "StopSoundEntry", {int64_t{key}}, int64_t{index});
    if (index < 0)
        return -1;
    const int sound = table.entries[index].sound;
    AudioDevice* device = PlayingDevice(table);
    if (sound >= 0 && device && device->IsPlaying(sound))
        device->Stop(sound);
    return index;
}

void StopAllSounds(SoundTable& table)
{
    Trace(table, "StopAllSounds", {}, TraceNull{});
    if (AudioDevice* device = PlayingDevice(table))
        device->StopAll();
}

void ReleaseSounds(SoundTable& table)
{
    AudioDevice* device = PlayingDevice(table);
    for (SoundEntry& entry : table.entries) {
        if (entry.sound >= 0 && device)
            device->Free(entry.sound);
        entry.sound = -1;
    }
    table.entries.clear();
    if (table.music) {
        StopAllSounds(table);
        table.music.reset();
    }
}
