#pragma once
// The headless runner's script: one command a line. The whole script is read
// before the game starts, so a line it cannot read stops the run before
// anything is played or saved.

#include <iosfwd>
#include <string>
#include <vector>

class HeadlessSession;
struct StateKeys;

struct ScriptCommand {
    enum class Op { Wait, Move, Press, Release, Key, Wheel, State, Close };
    Op op = Op::Wait;
    int line = 0;          // line number in the script, from 1
    double x = 0, y = 0;   // move, press, release; wait keeps its ms in x
    int button = 1;        // press, release: 1 left, 2 right
    std::string key;       // key: enter, escape, delete or a letter
    bool ctrl = false;
};

// False with a one-line `error` naming the line for a script it cannot read.
bool ParseScript(std::istream& script, std::vector<ScriptCommand>& commands, std::string& error);
// Runs the commands, then closes the session (the closing order, with its save).
// A `state` prints the whole state, or only what `only` names (--state-keys).
void RunCommands(HeadlessSession& session, const std::vector<ScriptCommand>& commands, std::ostream& out,
                 const StateKeys* only = nullptr);
