/*
 * Changes the settings held in the window's side state, passes them on to the window, sound, clock
 * or game where these need telling, and writes them to disk. ApplySettingsAtStart has to run
 * first, since it sets the path KeepSettings writes to. It leaves the speed and the difficulty to
 * its caller.
 */
#include "main/WindowSettings.h"

#include <algorithm>
#include <iterator>

#include "app/CKivDlg.h"
#include "main/GameWindow.h"
#include "main/WindowPictureLanguage.h"
#include "main/WindowSide.h"
#include "platform/sdl/RealClock.h"
#include "platform/sdl/PlayerTexts.h"
#include "platform/sdl/SdlAudioDevice.h"

void KeepSettings(WindowParts& parts)
{
    std::string why;
    if (!SaveSettings(parts.side.settingsPath, parts.side.settings, why))
        parts.side.Notify(FillTemplate(TR("The settings could not be kept: {1}"), {why}));
}

namespace {

void ApplyVolume(const Settings& settings, SdlAudioDevice& audio)
{
    // Muting sends 0 to the device but leaves settings.volume alone, so turning the sound on
    // brings the old level back.
    audio.SetVolume(settings.soundOn ? settings.volume : 0);
    audio.SetMixVolumes(settings.musicVolume, settings.effectsVolume);
}

// Both sliders keep their value, apply it at once and tell the trace both.
void SetVolume(WindowParts& parts, int Settings::*volume, int percent)
{
    Settings& settings = parts.side.settings;
    // The member pointer picks which slider's field is written; a percent of 110 is kept as 100.
    settings.*volume = std::clamp(percent, 0, 100);
    ApplyVolume(settings, parts.audio);
    KeepSettings(parts);
    parts.record("WindowVolumes", {int64_t{settings.musicVolume}, int64_t{settings.effectsVolume}});
}

}  // namespace

void ApplySettingsAtStart(WindowSide& side, GameWindow& window, SdlAudioDevice& audio)
{
    side.settingsPath = SettingsPath();
    side.settings = LoadSettings(side.settingsPath);
    SetPlayerLanguage(side.settings.language);
    if (side.settings.framed)
        window.SetFramed(true, side.settings.frame);
    if (side.settings.fullscreen)
        window.SetFullscreen(true);
    ApplyVolume(side.settings, audio);
}

void ToggleSound(WindowParts& parts)
{
    Settings& settings = parts.side.settings;
    settings.soundOn = !settings.soundOn;
    ApplyVolume(settings, parts.audio);
    parts.side.Notify(settings.soundOn ? TR("Sound on") : TR("Sound off (M turns it on)"));
    KeepSettings(parts);
}

void ToggleFullscreen(WindowParts& parts)
{
    // Taken from the window, not from the stored setting, so the toggle reverses what is on the
    // screen even if the two differ.
    parts.side.settings.fullscreen = !parts.window.Fullscreen();
    parts.window.SetFullscreen(parts.side.settings.fullscreen);
    KeepSettings(parts);
}

void NextLanguage(WindowParts& parts)
{
    PlayerLanguage& language = parts.side.settings.language;
    language = language == PlayerLanguage::System    ? PlayerLanguage::English
               : language == PlayerLanguage::English ? PlayerLanguage::Chinese
                                                     : PlayerLanguage::System;
    SetPlayerLanguage(language);
    ShowPicturesInLanguage(parts);
    KeepSettings(parts);
}

void CycleSpeed(WindowParts& parts)
{
    // The remainder wraps the top speed to 0 and the added 1 makes it 1: with three speeds, 2
    // gives 3 and 3 gives 1.
    parts.clock.SetSpeed(parts.clock.Speed() % RealClock::kSpeeds + 1);
    parts.side.settings.speed = parts.clock.Speed();
    // Kept before it is told, so whoever reads the record finds the file saved.
    KeepSettings(parts);
    parts.record("WindowSpeed", {double(parts.clock.Speed())});
}

void NextDifficultySetting(WindowParts& parts)
{
    Settings& settings = parts.side.settings;
    settings.difficulty = NextDifficulty(settings.difficulty);
    // The game state holds its own copy of the difficulty, so both are set.
    parts.dlg.m_state.m_difficulty = settings.difficulty;
    KeepSettings(parts);
}

void SetMusicVolume(WindowParts& parts, int percent)
{
    SetVolume(parts, &Settings::musicVolume, percent);
}

void SetEffectsVolume(WindowParts& parts, int percent)
{
    SetVolume(parts, &Settings::effectsVolume, percent);
}

void StepInterfaceScale(WindowParts& parts, bool larger)
{
    int& scale = parts.side.settings.uiScale;
    const int count = int(std::size(kUiScales));
    // A scale missing from the table counts as the first entry.
    int at = 0;
    for (int i = 0; i < count; ++i)
        if (kUiScales[i] == scale)
            at = i;
    // With four entries, larger from index 3 gives 4 % 4 = 0; smaller from 0 gives max(0, -1) = 0.
    at = larger ? (at + 1) % count : std::max(0, at - 1);
    scale = kUiScales[at];
    KeepSettings(parts);
}

void NextWindowMode(WindowParts& parts)
{
    Settings& settings = parts.side.settings;
    settings.framed = !settings.framed;
    // Out of fullscreen first: the choice is about the window the player sees.
    if (parts.window.Fullscreen()) {
        settings.fullscreen = false;
        parts.window.SetFullscreen(false);
    }
    parts.window.SetFramed(settings.framed, settings.frame);
    // Reads back the place the window now has if it is framed, and does the saving for this
    // function too.
    NoteWindowPlace(parts);
}

void NoteWindowPlace(WindowParts& parts)
{
    Settings& settings = parts.side.settings;
    // In the other modes the last framed place is left as it was, ready for the return to a framed
    // window.
    if (settings.framed && !parts.window.Fullscreen())
        settings.frame = parts.window.Place();
    KeepSettings(parts);
}
