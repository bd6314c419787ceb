#pragma once
// The player's settings as the window applies and keeps them: read at the
// start, changed by the hotkeys and the menu, written back at once.

class GameWindow;
class SdlAudioDevice;
struct WindowParts;
struct WindowSide;

// Reads the settings file and applies the language, the window's frame and
// place, fullscreen and the volumes.
void ApplySettingsAtStart(WindowSide& side, GameWindow& window, SdlAudioDevice& audio);
// Writes the settings as they are now; a failure is a notice.
void KeepSettings(WindowParts& parts);
void ToggleSound(WindowParts& parts);
void ToggleFullscreen(WindowParts& parts);
// System default, English, Chinese, round again; every text follows at once.
void NextLanguage(WindowParts& parts);
// Fast-forward: 1x, 2x, 3x, round again, on the window's clock; kept at once.
void CycleSpeed(WindowParts& parts);
// Easy, normal, hard, round again: the enemies that arrive from now on.
void NextDifficultySetting(WindowParts& parts);
// The settings page: each applies at once and is kept at once.
void SetMusicVolume(WindowParts& parts, int percent);
void SetEffectsVolume(WindowParts& parts, int percent);
// A slider's step of the keys, in percent.
inline constexpr int kVolumeStep = 10;
// The interface scale a step larger (round to the smallest after the largest)
// or smaller (staying at the smallest).
void StepInterfaceScale(WindowParts& parts, bool larger);
void NextWindowMode(WindowParts& parts);
// The framed window was moved or resized by the player: its place is kept.
void NoteWindowPlace(WindowParts& parts);
