#pragma once
// The player's settings as the window applies and keeps them: read at the
// start, changed by the hotkeys and the menu, written back at once.

class GameWindow;
class SdlAudioDevice;
struct WindowParts;
struct WindowSide;

// Reads the settings file and applies the language, fullscreen and the volume.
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
