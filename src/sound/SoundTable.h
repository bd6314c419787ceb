#pragma once
#include <cstdint>
class CKivDlg;
void StartMusic(CKivDlg& dlg);
void LoadSounds(CKivDlg& dlg);
int PlaySoundEntry(CKivDlg& dlg, int32_t group, int32_t key, bool loop);
int StopSoundEntry(CKivDlg& dlg, int32_t key);
void StopAllSounds(CKivDlg& dlg);
void ReleaseSounds(CKivDlg& dlg);   // the sound part of the closing order
