#include <fstream>
#include <iostream>
#include <sstream>

#include "data/DataCheck.h"
#include "main/CommandLine.h"
#include "main/HeadlessSession.h"
#include "main/WindowedGame.h"

namespace {

int RunHeadless(const CommandLine& cl)
{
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
    std::ifstream scriptFile;
    std::istringstream noScript;
    std::istream* script = &noScript;
    if (cl.script && *cl.script == "-") {
        script = &std::cin;
    } else if (cl.script) {
        scriptFile.open(*cl.script);
        if (!scriptFile) {
            std::cerr << "tesmar: cannot read the script " << *cl.script << '\n';
            return 2;
        }
        script = &scriptFile;
    }
    HeadlessSession session(options);
    return RunScript(session, *script, std::cout, std::cerr);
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
