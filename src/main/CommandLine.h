#pragma once
#include <optional>
#include <string>

#include "game/Difficulty.h"
#include "main/StateDump.h"

struct CommandLine {
    enum class Mode { Window, Headless, Check, ResetProgress, Help, Version };
    Mode mode = Mode::Window;
    std::string resourcesDir = ".";
    bool resourcesGiven = false;
    std::optional<std::string> documentsDir;
    std::optional<std::string> script;  // "-" = standard input
    std::optional<std::string> trace;
    std::optional<std::string> record;  // the window: write the session as a script
    std::optional<std::string> replay;  // the window: play a script back
    std::optional<Difficulty> difficulty;  // the headless runner: easy, normal or hard
    std::optional<StateKeys> stateKeys;    // the headless runner: what a state line holds (default: all)
};

// Reads argv; false with `error` set for a command line it cannot read.
bool ParseCommandLine(int argc, char** argv, CommandLine& cl, std::string& error);
const char* UsageText();
