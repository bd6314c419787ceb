/*
 * Reads the arguments in one pass, then checks which of them go together, and holds the help text.
 * The pass stores values straight into CommandLine but keeps the three mode switches in local
 * flags, since their conflicts can be judged only when everything has been read. The checks run
 * from the modes to the options that depend on them, and the later messages rely on the earlier
 * checks having passed. Only then is the mode set from the flags.
 */
#include "main/CommandLine.h"

#include <cstring>
#include <utility>

// On false, cl may already hold values from the arguments before the bad one, so the caller should
// use only error. Of an option given twice, the last value stands.
bool ParseCommandLine(int argc, char** argv, CommandLine& cl, std::string& error)
{
    bool headless = false, check = false, reset = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the option and moves i past it, so the loop does not read it as
        // an option. For "--script - --trace t", i goes from 1 to 2 and into becomes "-"; the loop
        // then goes on at 3. An option at the very end has no value and fails.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        // Help and version end the reading at once: later arguments are not looked at and the
        // combination checks are skipped. An unknown argument before them still fails first.
        if (arg == "--help" || arg == "-h") {
            cl.mode = CommandLine::Mode::Help;
            return true;
        } else if (arg == "--version") {
            cl.mode = CommandLine::Mode::Version;
            return true;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--check") {
            check = true;
        } else if (arg == "--reset-progress") {
            reset = true;
        } else if (arg == "--resources") {
            if (!value(cl.resourcesDir))
                return false;
            // Tells an explicit "--resources ." from the default, which has the same text.
            cl.resourcesGiven = true;
        } else if (arg == "--documents") {
            // The optional members cannot bind to the std::string reference that value takes, so
            // the text passes through v. The option stays unset if its value is missing.
            if (!value(v))
                return false;
            cl.documentsDir = v;
        } else if (arg == "--script") {
            if (!value(v))
                return false;
            cl.script = v;
        } else if (arg == "--trace") {
            if (!value(v))
                return false;
            cl.trace = v;
        } else if (arg == "--record") {
            if (!value(v))
                return false;
            cl.record = v;
        } else if (arg == "--replay") {
            if (!value(v))
                return false;
            cl.replay = v;
        } else if (arg == "--difficulty") {
            if (!value(v))
                return false;
            Difficulty d = Difficulty::Normal;
            // The word is checked here, so a wrong one is reported with the allowed choices
            // instead of falling back to normal.
            if (!ReadDifficulty(v, d)) {
                error = "--difficulty takes easy, normal or hard, not '" + v + "'";
                return false;
            }
            cl.difficulty = d;
        } else if (arg == "--state-keys") {
            if (!value(v))
                return false;
            StateKeys keys;
            // ReadStateKeys fills error itself; keys are moved into cl only once the whole list
            // has been read.
            if (!ReadStateKeys(v, keys, error))
                return false;
            cl.stateKeys = std::move(keys);
        } else {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    // These checks follow the loop so that the order of the arguments makes no difference.
    if (headless && check) {
        error = "--headless and --check do not go together";
        return false;
    }
    // At most one of headless and check is set by now, so the message names the one that was
    // given.
    if (reset && (headless || check)) {
        error = std::string("--reset-progress and ") + (headless ? "--headless" : "--check") + " do not go together";
        return false;
    }
    // The checks above leave at most one of the three flags set, so the nested choice finds the
    // right name. If both --record and --replay were given, this message names --record.
    if ((cl.record || cl.replay) && (headless || check || reset)) {
        error = std::string(cl.record ? "--record" : "--replay") + " is for the window, not with " +
                (headless ? "--headless" : check ? "--check" : "--reset-progress");
        return false;
    }
    if (cl.record && cl.replay) {
        error = "--record and --replay do not go together";
        return false;
    }
    // Difficulty, state keys and script are refused outside the headless mode instead of being
    // silently ignored. --trace has no such check, as the window accepts it too.
    if (!headless && cl.difficulty) {
        error = "--difficulty needs --headless (the window keeps it in its settings)";
        return false;
    }
    if (!headless && cl.stateKeys) {
        error = "--state-keys needs --headless";
        return false;
    }
    if (!headless && cl.script) {
        error = "--script needs --headless";
        return false;
    }
    // No two flags are set here, so the order of this chain decides nothing; with none set the
    // window opens.
    cl.mode = headless ? CommandLine::Mode::Headless
              : check  ? CommandLine::Mode::Check
              : reset  ? CommandLine::Mode::ResetProgress
                       : CommandLine::Mode::Window;
    return true;
}

// The adjacent literals join into one string with static storage, which the caller must not free.
// An option added to ParseCommandLine needs its entry here as well, since nothing ties the two
// together.
const char* UsageText()
{
    return "Usage: tesmar [--resources DIR] [--documents DIR] [--trace FILE] [--record FILE|--replay FILE]\n"
           "       tesmar --headless [--resources DIR] [--documents DIR] [--script FILE|-] [--trace FILE]\n"
           "                [--difficulty easy|normal|hard] [--state-keys LIST]\n"
           "       tesmar --check [--resources DIR] [--documents DIR]\n"
           "       tesmar --reset-progress [--resources DIR] [--documents DIR]\n"
           "\n"
           "Tesmar, a lane-defence game. Without options it opens the game window and plays\n"
           "from the current folder, which holds test.ini and gameresource/.\n"
           "\n"
           "  --resources DIR  the folder the game runs in (default: the current folder; the window\n"
           "                   falls back on the resources folder beside the executable)\n"
           "  --documents DIR  the documents folder; progress lives in DIR/Tesmar3DSet/\n"
           "                   (default: the XDG documents folder, else ~/Documents)\n"
           "  --headless       no window: play a script on a virtual clock\n"
           "  --script FILE    the script to play (- for standard input; default: none)\n"
           "  --trace FILE     write every drawing, sound, timer and message-box call as JSON lines\n"
           "                   (in the window also where the scene lands: ViewMapping records)\n"
           "  --difficulty D   the headless runner: easy, normal (the default: the pack's numbers)\n"
           "                   or hard; the window keeps the player's choice in its settings\n"
           "  --state-keys LIST\n"
           "                   the headless runner: a state line holds only these keys, such as\n"
           "                   t,m_nMoney,m_objects.x1 (a list of records named with fields after\n"
           "                   a dot keeps only those fields); default: the whole state\n"
           "  --record FILE    the window: write what the player does as a headless script, with\n"
           "                   waits in game time; --headless --script FILE plays it to the same end\n"
           "                   (attach it to a bug report)\n"
           "  --replay FILE    the window: play a headless script back; the player takes over when\n"
           "                   it ends without close\n"
           "  --check          check test.ini, the pictures, sounds and cursors, report every problem;\n"
           "                   also say when the copy of test.ini the game plays (in the documents\n"
           "                   folder) no longer matches this one\n"
           "  --reset-progress replace the copy of test.ini in DIR/Tesmar3DSet/ with the game's own\n"
           "                   (the old copy is kept as test.ini.bak) and delete the saved objects:\n"
           "                   the game starts again from the first pass with the pack's kinds\n"
           "  --help           this text\n"
           "  --version        the version\n";
}
