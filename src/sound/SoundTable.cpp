// Placeholder: filled in by its subsystem's work.
#include "sound/SoundTable.h"
#include "sound/MusicManager.h"
#include "app/CKivDlg.h"
void StartMusic(CKivDlg&) {}
void LoadSounds(CKivDlg&) {}
int PlaySoundEntry(CKivDlg&, int32_t, int32_t, bool) { return -1; }
int StopSoundEntry(CKivDlg&, int32_t) { return -1; }
void StopAllSounds(CKivDlg&) {}
void ReleaseSounds(CKivDlg&) {}
