/*
 * Turns the player's settings into text and back, and finds, reads and writes the file that holds
 * them. Parse starts from the defaults and lets each valid line replace one field, so damage to
 * one line does not touch the others. Text writes the same keys and words that Parse recognises; a
 * new setting has to be added to both. Loading falls back to defaults without a report, while
 * saving reports its failure.
 */
#include "platform/sdl/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/RegularFiles.h"

namespace {
constexpr size_t kMaxSettingsBytes = 64 * 1024;
}

namespace {

// Carriage return is among the trimmed characters, so files with Windows line ends read the same.
// A blank string gives an empty one.
std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Only these exact lower-case words count; "On" or an empty value gives the fallback.
bool ReadSwitch(const std::string& v, bool fallback)
{
    if (v == "on" || v == "1" || v == "true")
        return true;
    if (v == "off" || v == "0" || v == "false")
        return false;
    return fallback;
}

int ReadNumber(const std::string& v, long lowest, long highest, int fallback)
{
    char* end = nullptr;
    const long n = std::strtol(v.c_str(), &end, 10);
    // The whole text must be a number: "80%" stops at the percent sign and an empty value has no
    // digits, so both give the fallback. A number too large for long comes back as LONG_MAX and
    // fails the range check, provided the limits fit an int.
    if (end != v.c_str() && *end == '\0' && n >= lowest && n <= highest)
        return int(n);
    return fallback;
}

int ReadScale(const std::string& v, int fallback)
{
    // The -1 matches no offered scale. A value such as 130 passes the range but is not in the
    // list, so it gives the fallback too.
    const int n = ReadNumber(v, 0, 1000, -1);
    for (int scale : kUiScales)
        if (n == scale)
            return n;
    return fallback;
}

// "x,y,w,h" of the framed window; anything else keeps what was there.
void ReadFrame(const std::string& v, Settings::Frame& frame)
{
    int n[4] = {};
    std::istringstream in(v);
    std::string piece;
    for (int i = 0; i < 4; ++i) {
        if (!std::getline(in, piece, ','))
            return;
        // The fallback lies outside the accepted range, so it can only mean a bad piece. Negative
        // numbers are valid for x and y.
        n[i] = ReadNumber(Trim(piece), -100000, 100000, -1000001);
        if (n[i] == -1000001)
            return;
    }
    // A fifth piece, as in "10,20,800,600,5", rejects the line, and so does a size of zero or
    // less. The frame is assigned only after every check, so it is never half changed.
    if (std::getline(in, piece) || n[2] <= 0 || n[3] <= 0)
        return;
    frame = Settings::Frame{n[0], n[1], n[2], n[3]};
}

}  // namespace

Settings Settings::Parse(const std::string& text)
{
    Settings s;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // A line without an equals sign is skipped, which covers the heading that Text writes.
        // Only the first sign splits, so a value may contain more.
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        // The readers below get the field's present value as fallback: after "volume=80", a later
        // "volume=900" leaves 80, while "volume=60" replaces it.
        const std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        if (key == "sound")
            s.soundOn = ReadSwitch(value, s.soundOn);
        else if (key == "fullscreen")
            s.fullscreen = ReadSwitch(value, s.fullscreen);
        else if (key == "language") {
            if (value == "system")
                s.language = PlayerLanguage::System;
            else if (value == "en")
                s.language = PlayerLanguage::English;
            else if (value == "zh")
                s.language = PlayerLanguage::Chinese;
        }
        else if (key == "volume")
            s.volume = ReadNumber(value, 0, 100, s.volume);
        else if (key == "music")
            s.musicVolume = ReadNumber(value, 0, 100, s.musicVolume);
        else if (key == "effects")
            s.effectsVolume = ReadNumber(value, 0, 100, s.effectsVolume);
        else if (key == "scale")
            s.uiScale = ReadScale(value, s.uiScale);
        else if (key == "window") {
            if (value == "framed")
                s.framed = true;
            else if (value == "borderless")
                s.framed = false;
        }
        else if (key == "frame")
            ReadFrame(value, s.frame);
        else if (key == "speed")
            s.speed = ReadNumber(value, 1, 3, s.speed);
        else if (key == "difficulty")
            ReadDifficulty(value, s.difficulty);
        else if (key == "hints")
            s.hintsDone = value;
    }
    return s;
}

std::string Settings::Text() const
{
    const char* lang = language == PlayerLanguage::English   ? "en"
                       : language == PlayerLanguage::Chinese ? "zh"
                                                             : "system";
    // A width of 0 means no place is known, so the line is left out; Parse would refuse it anyway.
    const std::string place = frame.w > 0 ? "frame=" + std::to_string(frame.x) + "," + std::to_string(frame.y) + "," +
                                                std::to_string(frame.w) + "," + std::to_string(frame.h) + "\n"
                                          : "";
    return std::string("# Tesmar's own settings, changed in the game (Esc menu, M, F11, F).\n") +
           "sound=" + (soundOn ? "on" : "off") + "\nvolume=" + std::to_string(volume) +
           "\nmusic=" + std::to_string(musicVolume) + "\neffects=" + std::to_string(effectsVolume) +
           "\nscale=" + std::to_string(uiScale) + "\nwindow=" + (framed ? "framed" : "borderless") + "\n" + place +
           "fullscreen=" + (fullscreen ? "on" : "off") + "\nlanguage=" + lang + "\nspeed=" + std::to_string(speed) +
           "\ndifficulty=" + DifficultyName(difficulty) + "\n" + (hintsDone.empty() ? "" : "hints=" + hintsDone + "\n");
}

std::string SettingsPath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    // A relative XDG_CONFIG_HOME is passed over like an empty one, since it would depend on the
    // folder the game was started from; HOME is tried next.
    if (config && *config && std::filesystem::path(config).is_absolute())
        base = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        return "";
    return (base / "tesmar" / "settings.ini").string();
}

Settings LoadSettings(const std::string& path)
{
    // A few lines: anything larger, or not a regular file, is not ours.
    std::string text;
    // A first start, with no file yet, takes this way as well.
    if (!ReadRegularFile(path, text, kMaxSettingsBytes))
        return Settings{};
    return Settings::Parse(text);
}

bool SaveSettings(const std::string& path, const Settings& settings, std::string& error)
{
    namespace fs = std::filesystem;
    if (path.empty()) {
        error = "no config folder (neither XDG_CONFIG_HOME nor HOME is set)";
        return false;
    }
    // With an error_code the call does not throw; the write below decides whether saving worked.
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::string why;
    if (!WriteFileAtomically(path, settings.Text(), &why)) {
        error = "cannot write " + path + ": " + why;
        return false;
    }
    return true;
}
