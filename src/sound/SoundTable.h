#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/MusicManager.h"
#include "sound/SoundEntry.h"

class AudioDevice;
class FileSystem;
class MessageBoxService;
class TraceSink;

// The sound table: the loaded entries and the sound system, over the audio
// device, the file helpers, the message boxes and the trace of the platform.
struct SoundTable {
    std::vector<SoundEntry>& entries;        // the game's m_sounds
    std::unique_ptr<MusicManager>& music;    // the dialog's m_pMusic
    AudioDevice* audio = nullptr;            // null: no device at all
    FileSystem* files = nullptr;
    MessageBoxService* boxes = nullptr;
    TraceSink* trace = nullptr;              // null unless tracing
};

void StartMusic(SoundTable& table);
void LoadSounds(SoundTable& table);
// The native paths of the files LoadSounds loads, in its order.
std::vector<std::string> SoundFilesToLoad(const FileSystem& files);
int PlaySoundEntry(SoundTable& table, int32_t group, int32_t key, bool loop);
int StopSoundEntry(SoundTable& table, int32_t key);
void StopAllSounds(SoundTable& table);
void ReleaseSounds(SoundTable& table);   // the sound part of the closing order

// The line said on standard error, once, when there is no audio device.
inline constexpr const char* kSilentNotice = "tesmar: no audio device found; the game runs without sound";
// The box shown for a sound file that cannot be loaded.
inline constexpr const char* kSoundLoadFailedText = "No find Music sound.";
inline constexpr const char* kSoundPlayFailedText = "播放失败";

// Splits a sound file's game path into (group, key) the way the table names
// its entries; false when the file is not a sound of the table (extension
// other than "wav", or fewer than three '_' pieces in the name).
bool SoundKeysFromPath(const std::string& path, int32_t& group, int32_t& key);
