#pragma once
// The services the game core receives from its platform; it reaches the
// outside through these and the drawing control only.

#include <optional>
#include <string>

class TimerService;
class FileSystem;
class IniService;
class MessageBoxService;
class AudioDevice;
class ImageDecoder;
class TraceSink;

struct Platform {
    TimerService* timers = nullptr;
    FileSystem* files = nullptr;
    IniService* ini = nullptr;
    MessageBoxService* boxes = nullptr;
    AudioDevice* audio = nullptr;
    ImageDecoder* images = nullptr;
    TraceSink* trace = nullptr;                  // null unless tracing
    std::optional<std::string> documentsDir;     // native path; nullopt = none known
    std::string executableDir;                   // native path
};
