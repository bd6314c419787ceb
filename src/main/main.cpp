#include <csignal>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "data/DataCheck.h"
#include "data/ResetProgress.h"
#include "main/CommandLine.h"
#include "main/DataFolderLock.h"
#include "main/HeadlessScript.h"
#include "main/HeadlessSession.h"
#include "main/QuitSignals.h"
#include "main/WindowedGame.h"
#include "platform/Files.h"
#include "platform/Timers.h"
#include "platform/sdl/SdlHeadlessAudio.h"
#include "platform/sdl/SdlImageDecoder.h"

namespace {

std::optional<std::string> GivenDocuments(const CommandLine& cl);

int RunHeadless(const CommandLine& cl)
{
    // The script is read whole first: a line it cannot read stops the run
    // before the game starts, so nothing is copied, played or saved.
    std::vector<ScriptCommand> commands;
    if (cl.script) {
        std::ifstream scriptFile;
        std::istream* script = &std::cin;
        if (*cl.script != "-") {
            scriptFile.open(*cl.script);
            if (!scriptFile) {
                std::cerr << "tesmar: cannot read the script " << *cl.script << '\n';
                return 2;
            }
            script = &scriptFile;
        }
        std::string error;
        if (!ParseScript(*script, commands, error)) {
            std::cerr << "tesmar: " << error << '\n';
            return 2;
        }
    }
    std::ofstream traceFile;
    // The game runs in the resources folder: a run on one that is not there
    // would play an empty game and report success.
    {
        std::error_code ec;
        if (!std::filesystem::is_directory(cl.resourcesDir, ec)) {
            std::cerr << "tesmar: the resources folder " << cl.resourcesDir << " does not exist or is not a folder\n";
            return 2;
        }
    }
    HeadlessOptions options;
    options.resourcesDir = cl.resourcesDir;
    options.documentsDir = cl.documentsDir;
    options.difficulty = cl.difficulty.value_or(Difficulty::Normal);
    FolderLock lock;
    if (!LockForRun(lock, cl.resourcesDir, cl.documentsDir ? GivenDocuments(cl) : UserDocumentsFolder(), std::cerr))
        return 2;
    if (cl.trace) {
        traceFile.open(*cl.trace, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            std::cerr << "tesmar: cannot write the trace file " << *cl.trace << '\n';
            return 2;
        }
        options.trace = &traceFile;
    }
    HeadlessSession session(options);
    RunCommands(session, commands, std::cout, cl.stateKeys ? &*cl.stateKeys : nullptr);
    return 0;
}

// A player who starts the game from another folder should still get the game:
// without --resources and without a test.ini here, the content pack beside
// the executable is used. A folder without test.ini gets a warning either way,
// since it would give an empty game.
std::string PackFolder(const CommandLine& cl)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string dir = cl.resourcesDir;
    if (!cl.resourcesGiven && !fs::exists(fs::path(dir) / "test.ini", ec)) {
        const fs::path beside = fs::path(ExecutableFolder()) / "resources";
        if (fs::exists(beside / "test.ini", ec))
            dir = beside.string();
    }
    return dir;
}

std::string WindowResources(const CommandLine& cl)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string dir = PackFolder(cl);
    if (!fs::exists(fs::path(dir) / "test.ini", ec))
        std::cerr << "tesmar: no test.ini in " << fs::absolute(dir, ec).string()
                  << "; the game will have no kinds or passes (see --resources)\n";
    return dir;
}

// Taken from the folder the player typed it in, as in the headless runner.
std::optional<std::string> GivenDocuments(const CommandLine& cl)
{
    std::optional<std::string> documents = cl.documentsDir;
    if (documents) {
        std::error_code ec;
        const auto absolute = std::filesystem::absolute(*documents, ec);
        if (!ec)
            documents = absolute.string();
    }
    return documents;
}

// Sounds and cursors are decoded by the same SDL code the game uses, sounds
// on SDL's silent driver as in the headless runner.
int RunCheck(const CommandLine& cl)
{
    TimerQueue clock;
    SdlHeadlessAudio sounds(clock);
    SdlImageDecoder pictures;
    DataCheckOptions options;
    options.documentsDir = cl.documentsDir ? GivenDocuments(cl) : UserDocumentsFolder();
    options.decoders = {&sounds, &pictures};
    // The pack the window would play: an installed `tesmar --check` checks the installed pack.
    return RunDataCheck(PackFolder(cl), std::cout, options);
}

// The same pack the window would play, and the same documents folder.
int RunResetProgress(const CommandLine& cl)
{
    const std::optional<std::string> documents = cl.documentsDir ? GivenDocuments(cl) : UserDocumentsFolder();
    if (!documents) {
        std::cerr << "tesmar: no documents folder is known; give one with --documents DIR\n";
        return 1;
    }
    const std::string resources = WindowResources(cl);
    // A running game would write its old progress back over the reset when it closes.
    FolderLock lock;
    if (!LockForRun(lock, resources, documents, std::cerr))
        return 2;
    const int status = ResetProgress(resources, *documents, std::cout);
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    // Past a file-size limit a write must fail and be reported like a full
    // disk, not end the game without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    KeepSdlOffSignals();
    CommandLine cl;
    std::string error;
    if (!ParseCommandLine(argc, argv, cl, error)) {
        std::cerr << "tesmar: " << error << " (try --help)\n";
        return 2;
    }
    switch (cl.mode) {
    case CommandLine::Mode::Help:
        std::cout << UsageText();
        return 0;
    case CommandLine::Mode::Version:
        std::cout << "tesmar " << TESMAR_VERSION << '\n';
        return 0;
    case CommandLine::Mode::Check:
        return RunCheck(cl);
    case CommandLine::Mode::ResetProgress:
        return RunResetProgress(cl);
    case CommandLine::Mode::Headless:
        return RunHeadless(cl);
    case CommandLine::Mode::Window:
        break;
    }
#if defined(__GLIBC__)
    // In the window, decoded pictures are large and short-lived (a texture
    // takes them over): each gets memory of its own that goes back to the
    // system when freed. Left to itself the allocator raises this bound after
    // the first such free and keeps later pictures in heaps that seldom
    // shrink. (The runs without a window decode only to learn whether a file
    // loads, and reuse the same memory quicker.)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const std::string resources = WindowResources(cl);
    const std::optional<std::string> documents = GivenDocuments(cl);
    FolderLock lock;
    if (!LockWindow(lock, resources, documents ? documents : UserDocumentsFolder()))
        return 2;
    InstallQuitSignals();
    return RunWindowedGame(resources, documents, cl.trace, cl.record, cl.replay);
}
