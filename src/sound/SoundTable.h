#pragma once
#include <cstdint>
#include <string>
#include <vector>
class CKivDlg;
void StartMusic(CKivDlg& dlg);
void LoadSounds(CKivDlg& dlg);
class FileSystem;
// The native paths of the files LoadSounds loads, in its order.
std::vector<std::string> SoundFilesToLoad(const FileSystem& files);
int PlaySoundEntry(CKivDlg& dlg, int32_t group, int32_t key, bool loop);
int StopSoundEntry(CKivDlg& dlg, int32_t key);
void StopAllSounds(CKivDlg& dlg);
void ReleaseSounds(CKivDlg& dlg);   // the sound part of the closing order

// The line said on standard error, once, when there is no audio device.
inline constexpr const char* kSilentNotice = "tesmar: no audio device found; the game runs without sound";
// The box shown for a sound file that cannot be loaded.
inline constexpr const char* kSoundLoadFailedText = "No find Music sound.";
inline constexpr const char* kSoundPlayFailedText = "播放失败";

// Splits a sound file's game path into (group, key) the way the table names
// its entries; false when the file is not a sound of the table (extension
// other than "wav", or fewer than three '_' pieces in the name).
bool SoundKeysFromPath(const std::string& path, int32_t& group, int32_t& key);
