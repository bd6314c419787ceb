#include <fstream>
#include <iostream>
#include <vector>

#include "data/DataCheck.h"
#include "main/CommandLine.h"
#include "main/HeadlessScript.h"
#include "main/HeadlessSession.h"
#include "main/WindowedGame.h"

namespace {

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
    HeadlessOptions options;
    options.resourcesDir = cl.resourcesDir;
    options.documentsDir = cl.documentsDir;
    if (cl.trace) {
        traceFile.open(*cl.trace, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            std::cerr << "tesmar: cannot write the trace file " << *cl.trace << '\n';
            return 2;
        }
        options.trace = &traceFile;
    }
    HeadlessSession session(options);
    RunCommands(session, commands, std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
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
        return RunDataCheck(cl.resourcesDir, std::cout);
    case CommandLine::Mode::Headless:
        return RunHeadless(cl);
    case CommandLine::Mode::Window:
        break;
    }
    return RunWindowedGame(cl.resourcesDir, cl.documentsDir);
}
