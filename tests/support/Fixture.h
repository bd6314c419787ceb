#pragma once
// Small fixtures for tests: a temporary game folder with test.ini, pictures
// and sounds written by the test itself, and a headless session over it.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "main/HeadlessSession.h"

namespace fixture {

// A fresh empty folder below the system's temporary folder, removed at exit of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& rel) const { return m_path + "/" + rel; }

private:
    std::string m_path;
};

void WriteFile(const std::string& path, const std::string& bytes);  // makes parent folders
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);
// A small solid picture (PNG, or JPEG when the name ends in .jpg).
void WritePicture(const std::string& path, int width = 4, int height = 4, uint32_t rgba = 0xff0000ff);
// A short silent PCM wave file.
void WriteWave(const std::string& path, int ms = 100);

// A game folder: resources/ (test.ini, gameresource/...) and documents/.
struct GameFolder {
    TempDir dir;
    std::string resources() const { return dir / "res"; }
    std::string documents() const { return dir / "docs"; }
    std::string dataDir() const { return documents() + "/Tesmar3DSet"; }
    void Write(const std::string& rel, const std::string& bytes) const { WriteFile(resources() + "/" + rel, bytes); }
    void Picture(const std::string& rel) const { WritePicture(resources() + "/" + rel); }
    void Wave(const std::string& rel, int ms = 100) const { WriteWave(resources() + "/" + rel, ms); }
};

// The options of a headless session over a game folder, whose resources
// folder is also the game's own; message boxes answer themselves.
HeadlessOptions Options(const GameFolder& folder, std::ostream* trace = nullptr);

// A headless session over a game folder, tracing into a string.
struct Run {
    explicit Run(const GameFolder& folder, bool trace = true);
    // Before the session: the session's closing still writes to the trace.
    std::ostringstream traceText;
    std::unique_ptr<HeadlessSession> session;
    // The trace lines whose "op" is one of `ops` (all lines when empty), from line `from` on.
    std::vector<std::string> TraceLines(const std::vector<std::string>& ops = {}) const;
    // The calls of one operation: their time and their arguments as written ("20000, 4, true").
    struct Call {
        int64_t t;
        std::string args;
    };
    std::vector<Call> Calls(const std::string& op) const;
};

}  // namespace fixture
