// The headless runner's script reader: any text is read or refused with a
// message naming a line, and what it reads is within the commands' bounds.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "main/HeadlessScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!ParseScript(in, commands, error)) {
        FUZZ_CHECK(error.rfind("script line ", 0) == 0, "a refusal names its line");
        FUZZ_CHECK(error.find('\n') == std::string::npos, "a refusal is one line");
        return 0;
    }
    int line = 0;
    for (const ScriptCommand& c : commands) {
        FUZZ_CHECK(c.line > line, "commands in line order");
        line = c.line;
        if (c.op == ScriptCommand::Op::Wait)
            FUZZ_CHECK(c.x >= 0 && c.x <= 2147483647.0, "a wait fits a timer");
        if (c.op == ScriptCommand::Op::Press || c.op == ScriptCommand::Op::Release)
            FUZZ_CHECK(c.button == 1 || c.button == 2, "button 1 or 2");
    }
    return 0;
}
