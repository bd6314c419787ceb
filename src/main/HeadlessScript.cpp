/*
 * Turns script text into a list of commands and plays that list on a headless session. ParseScript
 * splits each line into words and ParseLine checks them and fills in one command, so the run
 * itself meets only commands that were already checked. RunCommands then calls the session in
 * script order, writes the requested states to the output and closes the session at the end.
 * RunScript joins the two and turns the outcome into an exit code.
 */
#include "main/HeadlessScript.h"

#include <cctype>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "main/HeadlessSession.h"
#include "main/StateDump.h"

namespace {

// The largest signed 32-bit value, which a double holds exactly.
constexpr double kMaxWaitMs = 2147483647.0;

bool ParseNumber(const std::string& word, double& value)
{
    // stod throws for a word that does not start with a number or is out of range. It would accept
    // "12x" by stopping at the x, hence the check that the whole word was used, and it reads "inf"
    // and "nan", hence the check for a finite value.
    try {
        size_t used = 0;
        value = std::stod(word, &used);
        return used == word.size() && std::isfinite(value);
    } catch (...) {
        return false;
    }
}

// Must accept the same names as HeadlessSession::Key. RunCommands ignores that method's result, so
// a name accepted only here would be dropped without a word.
bool KnownKey(const std::string& name)
{
    return name == "enter" || name == "escape" || name == "delete" ||
           (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])));
}

// Reads one line's words into `cmd`; an empty text means it was read.
std::string ParseLine(const std::vector<std::string>& w, ScriptCommand& cmd)
{
    // The caller skips blank lines, so there is at least one word.
    const std::string& name = w[0];
    if (name == "wait") {
        cmd.op = ScriptCommand::Op::Wait;
        // Whole milliseconds: the clock counts nothing finer. A window timer
        // counts 32-bit milliseconds, so a longer wait is a mistake in the
        // script (and would run for ever).
        if (w.size() != 2 || !ParseNumber(w[1], cmd.x) || cmd.x < 0 || cmd.x != std::floor(cmd.x))
            return "wait takes one whole number of milliseconds";
        if (cmd.x > kMaxWaitMs)
            return "wait takes at most " + std::to_string(static_cast<long long>(kMaxWaitMs)) + " milliseconds";
        return {};
    }
    if (name == "move" || name == "press" || name == "release") {
        cmd.op = name == "move" ? ScriptCommand::Op::Move
               : name == "press" ? ScriptCommand::Op::Press : ScriptCommand::Op::Release;
        // The counts include the command's own word: "move 10 20" is three, "press 10 20 2" is
        // four. With "press 10 20" the button keeps its default of 1.
        const size_t maxWords = name == "move" ? 3 : 4;
        if (w.size() < 3 || w.size() > maxWords || !ParseNumber(w[1], cmd.x) || !ParseNumber(w[2], cmd.y))
            return name + " takes X Y" + (name == "move" ? "" : " [BUTTON]");
        if (w.size() == 4) {
            if (w[3] == "1")
                cmd.button = 1;
            else if (w[3] == "2")
                cmd.button = 2;
            else
                return "BUTTON is 1 (left) or 2 (right)";
        }
        return {};
    }
    if (name == "key") {
        cmd.op = ScriptCommand::Op::Key;
        if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && w[2] != "ctrl"))
            return "key takes NAME [ctrl]";
        if (!KnownKey(w[1]))
            return "unknown key name '" + w[1] + "' (enter, escape, delete or a letter)";
        cmd.key = w[1];
        cmd.ctrl = w.size() == 3;
        return {};
    }
    // Commands without arguments; a new one needs a row here and a case in RunCommands.
    const struct { const char* name; ScriptCommand::Op op; } bare[] = {
        {"wheel", ScriptCommand::Op::Wheel},
        {"state", ScriptCommand::Op::State},
        {"close", ScriptCommand::Op::Close},
    };
    for (const auto& b : bare)
        if (name == b.name) {
            cmd.op = b.op;
            return w.size() == 1 ? std::string() : name + " takes nothing";
        }
    return "unknown command '" + name + "'";
}

}  // namespace

bool ParseScript(std::istream& script, std::vector<ScriptCommand>& commands, std::string& error)
{
    std::string line;
    int lineNo = 0;
    while (std::getline(script, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        // A # opens a comment only at the start of a line's first word. After a command it counts
        // as an argument, so "wait 5 # pause" is refused.
        if (w.empty() || w[0][0] == '#')
            continue;
        // A new command for each line, so a button or ctrl from an earlier line cannot carry over.
        ScriptCommand cmd;
        cmd.line = lineNo;
        if (const std::string why = ParseLine(w, cmd); !why.empty()) {
            error = "script line " + std::to_string(lineNo) + ": " + why;
            // The commands read before the bad line stay in the vector, so the caller must go by
            // the return value.
            return false;
        }
        commands.push_back(cmd);
    }
    return true;
}

void RunCommands(HeadlessSession& session, const std::vector<ScriptCommand>& commands, std::ostream& out,
                 const StateKeys* only)
{
    for (const ScriptCommand& cmd : commands) {
        switch (cmd.op) {
        // The cast loses nothing, since parsing admits only whole numbers from 0 to kMaxWaitMs.
        case ScriptCommand::Op::Wait: session.Wait(static_cast<int64_t>(cmd.x)); break;
        case ScriptCommand::Op::Move: session.Move(cmd.x, cmd.y); break;
        case ScriptCommand::Op::Press: session.Press(cmd.x, cmd.y, cmd.button); break;
        case ScriptCommand::Op::Release: session.Release(cmd.x, cmd.y, cmd.button); break;
        case ScriptCommand::Op::Key: session.Key(cmd.key, cmd.ctrl); break;
        case ScriptCommand::Op::Wheel: session.Wheel(); break;
        // Flushed at once, so a tool reading the run line by line sees each
        // state when the game is there, not when it ends.
        case ScriptCommand::Op::State:
            out << (only ? DumpState(session.Dialog(), session.Timers(), only) : session.State()) << '\n' << std::flush;
            break;
        case ScriptCommand::Op::Close: session.Close(); break;
        }
    }
    // Closes a script that has no close of its own. After one that has, this call returns at once,
    // because the session remembers that it is closed.
    session.Close();
    out.flush();
}

int RunScript(HeadlessSession& session, std::istream& script, std::ostream& out, std::ostream& err)
{
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!ParseScript(script, commands, error)) {
        err << "tesmar: " << error << '\n';
        // Returned before the session is touched; a script that was read and played gives 0.
        return 2;
    }
    RunCommands(session, commands, out);
    return 0;
}
