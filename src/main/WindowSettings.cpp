#include "main/WindowSettings.h"

#include "app/CKivDlg.h"
#include "main/GameWindow.h"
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
    audio.SetVolume(settings.soundOn ? settings.volume : 0);
}

}  // namespace

void ApplySettingsAtStart(WindowSide& side, GameWindow& window, SdlAudioDevice& audio)
{
    side.settingsPath = SettingsPath();
    side.settings = LoadSettings(side.settingsPath);
    SetPlayerLanguage(side.settings.language);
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
    KeepSettings(parts);
}

void CycleSpeed(WindowParts& parts)
{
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
    parts.dlg.m_state.m_difficulty = settings.difficulty;
    KeepSettings(parts);
}
