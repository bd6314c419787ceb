#pragma once
// One run of the game on a virtual clock with no window: what the headless
// runner drives from a script, and what scenario tests drive directly.

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "game/Difficulty.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/MessageBoxes.h"
#include "platform/sdl/SdlHeadlessAudio.h"
#include "platform/Timers.h"

class CKivApp;
class CKivDlg;
class ImageDecoder;
class TraceSink;

struct HeadlessOptions {
    std::string resourcesDir = ".";
    std::optional<std::string> documentsDir;   // nullopt: the user's documents folder
    std::optional<std::string> executableDir;  // nullopt: the running executable's folder
    std::ostream* trace = nullptr;             // JSON lines, or none
    bool quietMessageBoxes = false;            // keep message boxes off standard error
    Difficulty difficulty = Difficulty::Normal;
};

class HeadlessSession {
public:
    explicit HeadlessSession(const HeadlessOptions& options);
    ~HeadlessSession();

    // Advances the virtual clock by ms, firing every timer that falls due.
    void Wait(int64_t ms);
    void Move(double x, double y);
    void Press(double x, double y, int button = 1);
    void Release(double x, double y, int button = 1);
    // A key by name (enter, escape, delete, z, y, or a letter); false for an unknown name.
    bool Key(const std::string& name, bool ctrl = false);
    void Wheel();
    std::string State() const;
    void Close();  // the closing order, with its save; later calls do nothing
    bool Closed() const { return m_closed; }

    CKivDlg& Dialog();
    TimerQueue& Timers() { return m_timers; }
    int64_t Now() const { return m_timers.Now(); }

private:
    HeadlessOptions m_options;
    TimerQueue m_timers;
    FileSystem m_files;
    IniService m_ini;
    StderrMessageBoxes m_stderrBoxes;
    class SilentBoxes : public MessageBoxService {
    public:
        void Show(const std::string&) override {}
    } m_silentBoxes;
    SdlHeadlessAudio m_audio;
    std::unique_ptr<ImageDecoder> m_images;
    std::unique_ptr<TraceSink> m_trace;
    std::unique_ptr<CKivApp> m_app;
    bool m_closed = false;
};

// Runs a script (one command a line) against a session. Returns 0 when the
// script ran, 2 with a message on `err` naming the line it could not read.
int RunScript(HeadlessSession& session, std::istream& script, std::ostream& out, std::ostream& err);
