// The sound table: every wave file under the sound folder, addressed by the
// (group, key) pair its name carries, played and stopped through the audio
// device the platform hands us.
#include "sound/SoundTable.h"

#include <cctype>
#include <fstream>
#include <iostream>

#include "app/CKivDlg.h"
#include "data/TestIni.h"
#include "platform/AudioDevice.h"
#include "platform/Files.h"
#include "platform/NullAudio.h"
#include "platform/Trace.h"
#include "sound/MusicManager.h"

namespace {

constexpr const char* kSoundFolder = ".\\gameresource\\sound";

void Trace(CKivDlg& dlg, const char* op, const std::vector<TraceValue>& args, const TraceValue& ret)
{
    if (TraceSink* trace = dlg.platform().trace)
        trace->Record(op, args, ret);
}

// The device when one can play; null when the game runs silent.
AudioDevice* PlayingDevice(const CKivDlg& dlg)
{
    if (!dlg.m_pMusic || dlg.m_pMusic->silent)
        return nullptr;
    return dlg.m_pMusic->device;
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
// file's header ourselves: a file that is not a playable wave is still
// reported, as it would be with a device. Only the head of the file is read;
// the chunk headers we need stand at its start.
bool LooksLikeWave(const std::string& nativePath)
{
    std::ifstream in(nativePath, std::ios::binary);
    if (!in)
        return false;
    std::string head(64 * 1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return WaveLengthMs(head) >= 0;
}

// Loads the file into entry `index` (a new entry, so it holds no sound yet).
void LoadSoundInto(CKivDlg& dlg, size_t index, const std::string& path)
{
    SoundEntry& entry = dlg.m_sounds[index];
    AudioDevice* device = PlayingDevice(dlg);
    if (entry.sound >= 0 && device) {
        if (device->IsPlaying(entry.sound))
            device->Stop(entry.sound);
        device->Free(entry.sound);
    }
    entry.sound = -1;

    const std::string native = dlg.platform().files ? dlg.platform().files->NativePath(path) : path;
    bool broken = false;
    if (device) {
        entry.sound = device->Load(native);
        broken = entry.sound < 0;
    } else {
        broken = !LooksLikeWave(native);
    }
    Trace(dlg, "LoadSound", {path}, entry.sound >= 0);
    if (broken) {
        std::cerr << "tesmar: sound file " << path << " (" << native
                  << ") cannot be loaded: missing, unreadable or not a PCM wave file\n";
        dlg.MessageBox(kSoundLoadFailedText);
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

void StartMusic(CKivDlg& dlg)
{
    dlg.m_pMusic.reset();
    auto music = std::make_unique<MusicManager>();
    music->device = dlg.platform().audio;
    music->silent = !music->device || !music->device->Available();
    if (music->silent)
        std::cerr << kSilentNotice << '\n';
    dlg.m_pMusic = std::move(music);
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

void LoadSounds(CKivDlg& dlg)
{
    std::vector<std::string> paths;
    if (dlg.platform().files) {
        dlg.platform().files->ListFiles(kSoundFolder, paths);
        if (AudioDevice* device = PlayingDevice(dlg))
            device->Prefetch(SoundFilesToLoad(*dlg.platform().files));
    }
    for (const std::string& path : paths) {
        int32_t group = 0, key = 0;
        if (!SoundKeysFromPath(path, group, key))
            continue;
        SoundEntry entry;
        entry.group = group;
        entry.key = key;
        dlg.m_sounds.push_back(entry);
        LoadSoundInto(dlg, dlg.m_sounds.size() - 1, path);
    }
}

int PlaySoundEntry(CKivDlg& dlg, int32_t group, int32_t key, bool loop)
{
    int index = -1;
    for (size_t i = 0; i < dlg.m_sounds.size(); ++i)
        if (dlg.m_sounds[i].group == group && dlg.m_sounds[i].key == key) {
            index = static_cast<int>(i);
            break;
        }
    Trace(dlg, "PlaySoundEntry", {int64_t{group}, int64_t{key}, loop}, int64_t{index});
    if (index < 0)
        return -1;
    // An entry whose file did not load plays nothing: its failure was
    // reported when it was loaded.
    const int sound = dlg.m_sounds[index].sound;
    AudioDevice* device = PlayingDevice(dlg);
    if (sound >= 0 && device && !device->Play(sound, loop))
        dlg.MessageBox(kSoundPlayFailedText);
    return index;
}

int StopSoundEntry(CKivDlg& dlg, int32_t key)
{
    int index = -1;
    for (size_t i = 0; i < dlg.m_sounds.size(); ++i)
        if (dlg.m_sounds[i].group == 20000 && dlg.m_sounds[i].key == key) {
            index = static_cast<int>(i);
            break;
        }
    Trace(dlg, "StopSoundEntry", {int64_t{key}}, int64_t{index});
    if (index < 0)
        return -1;
    const int sound = dlg.m_sounds[index].sound;
    AudioDevice* device = PlayingDevice(dlg);
    if (sound >= 0 && device && device->IsPlaying(sound))
        device->Stop(sound);
    return index;
}

void StopAllSounds(CKivDlg& dlg)
{
    Trace(dlg, "StopAllSounds", {}, TraceNull{});
    if (AudioDevice* device = PlayingDevice(dlg))
        device->StopAll();
}

void ReleaseSounds(CKivDlg& dlg)
{
    AudioDevice* device = PlayingDevice(dlg);
    for (SoundEntry& entry : dlg.m_sounds) {
        if (entry.sound >= 0 && device)
            device->Free(entry.sound);
        entry.sound = -1;
    }
    dlg.m_sounds.clear();
    if (dlg.m_pMusic) {
        StopAllSounds(dlg);
        dlg.m_pMusic.reset();
    }
}
