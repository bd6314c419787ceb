// A session written by the window's recorder is a headless script that plays
// to the same end: here a session is driven at odd game times (between the
// timers' ticks, several inputs at one time, waits longer than a tick), its
// inputs recorded as they reach the game, and the script played in a fresh
// game folder must give the same trace, line for line, and the same state.
// The window replay's schedule is checked against the same waits.
#include <gtest/gtest.h>

#include <sstream>

#include "main/GameInput.h"
#include "main/HeadlessScript.h"
#include "main/RecordedDocuments.h"
#include "main/SessionRecorder.h"
#include "main/WindowReplay.h"
#include "support/Fixture.h"

namespace {

void WriteContent(const fixture::GameFolder& folder)
{
    folder.Write("test.ini",
                 "[c3]\nfriend=1\ncreatestar=50\ncreatetime=1\nnormal=1_50\n"
                 "[c201]\nfriend=-1\nantibeat=100\ntimeunit=0\nnormal=1_50\n"
                 "[pass1]\ng1=201_3000_3_10\nenco=0\n"
                 "[setting]\ngetanimal=_3\npassnum=1\nscrproc=0\nmoney=500\n");
    for (int key = 50001; key <= 50005; ++key)
        folder.Picture("gameresource/gameimgs/p_50000_" + std::to_string(key) + ".png");
    for (int key : {0, 1})
        folder.Picture("gameresource/gameimgs/c_3_" + std::to_string(key) + ".png");
    folder.Picture("gameresource/gameimgs/c_201_1.png");
    folder.Picture("gameresource/proc/bk1.jpg");
}

GameInput Mouse(GameInput::Kind kind, double x, double y, int16_t button = 1)
{
    GameInput in;
    in.kind = kind;
    in.x = x;
    in.y = y;
    in.button = button;
    return in;
}

// Hands an input to the session as the window hands it to the dialog.
void Deliver(HeadlessSession& s, const GameInput& in)
{
    switch (in.kind) {
    case GameInput::Kind::Move: s.Move(in.x, in.y); break;
    case GameInput::Kind::Press: s.Press(in.x, in.y, in.button); break;
    case GameInput::Kind::Release: s.Release(in.x, in.y, in.button); break;
    case GameInput::Kind::Key: s.Key(KeyNameOfCode(in.key), in.ctrl); break;
    case GameInput::Kind::Wheel: s.Wheel(); break;
    }
}

TEST(SessionRecording, TheRecordedScriptPlaysToTheSameTraceAndState)
{
    fixture::GameFolder played;
    WriteContent(played);
    fixture::Run run(played);
    HeadlessSession& s = *run.session;
    std::ostringstream script;
    SessionRecorder recorder(script, s.Timers());
    auto input = [&](const GameInput& in) {
        recorder.Input(in);
        Deliver(s, in);
    };
    using K = GameInput::Kind;
    // Coordinates a short decimal cannot hold, so the script must carry every bit.
    const double cardX = 1.5 + 1e-9, cardY = 4.1;
    s.Wait(1237);
    input(Mouse(K::Move, 5.0 / 3.0, 3.0));
    input(Mouse(K::Press, 5.0 / 3.0, 3.0));  // skips the opening
    input(Mouse(K::Release, 5.0 / 3.0, 3.0));
    s.Wait(777);
    input(Mouse(K::Move, cardX, cardY));
    input(Mouse(K::Press, cardX, cardY));  // the card goes up
    s.Wait(1003);
    input(Mouse(K::Press, 3.0, 0.25));  // start
    s.Wait(333);
    input(Mouse(K::Press, 1.1, 5.7));  // picks the card
    s.Wait(41);
    input(Mouse(K::Move, 0.5, 2.5));
    input(Mouse(K::Press, 0.5, 2.5));  // places it
    input(Mouse(K::Press, 1.1, 5.7, 2));
    GameInput key;
    key.kind = K::Key;
    key.key = 'Z';
    key.ctrl = true;
    input(key);
    GameInput wheel;
    wheel.kind = K::Wheel;
    input(wheel);
    s.Wait(2999);
    input(Mouse(K::Press, 7.0, 2.0, 4));  // a middle button: no script command
    recorder.Close();
    s.Close();
    const std::string endState = s.State();
    EXPECT_EQ(recorder.Unscripted(), 1);

    const std::string text = script.str();
    EXPECT_NE(text.find("\nwait 1237\nmove "), std::string::npos) << text;
    EXPECT_NE(text.find("\npress 3 0.25\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\npress 1.1 5.7 2\nkey z ctrl\nwheel\nwait 2999\n# press 7 2 with button 4"),
              std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with("\nclose\n")) << text;
    std::vector<ScriptCommand> commands;
    std::string error;
    std::istringstream in(text);
    ASSERT_TRUE(ParseScript(in, commands, error)) << error;
    bool exact = false;
    for (const ScriptCommand& c : commands)
        exact = exact || (c.op == ScriptCommand::Op::Press && c.x == cardX && c.y == cardY);
    EXPECT_TRUE(exact) << "the card's press reads back as the very same numbers";

    fixture::GameFolder replayed;
    WriteContent(replayed);
    fixture::Run again(replayed);
    std::ostringstream out;
    RunCommands(*again.session, commands, out);
    EXPECT_EQ(again.TraceLines(), run.TraceLines());
    EXPECT_GT(run.TraceLines({"AddImageObject"}).size(), 10u) << "the session placed things";
    // The same state but for the folders the two games ran in.
    auto folderless = [](std::string state, const fixture::GameFolder& f) {
        for (size_t at; (at = state.find(f.dir.path())) != std::string::npos;)
            state.replace(at, f.dir.path().size(), "FOLDER");
        return state;
    };
    EXPECT_EQ(folderless(again.session->State(), replayed), folderless(endState, played));
    EXPECT_NE(endState.find("\"m_nMoney\": 450"), std::string::npos) << "the unit was bought";
}

TEST(WindowReplay, EachCommandRunsWhenTheGameClockReachesItsTime)
{
    std::vector<ScriptCommand> commands;
    std::string error;
    std::istringstream script("move 1 2\nwait 30\npress 1 2 2\nwait 0\nkey q\nstate\nwait 20\nwheel\nclose\nmove 3 3\n");
    ASSERT_TRUE(ParseScript(script, commands, error)) << error;
    WindowReplay replay(commands);
    std::vector<std::string> done;
    const WindowReplay::Actions actions{
        [&](const GameInput& in) {
            done.push_back(std::to_string(int(in.kind)) + ":" + std::to_string(in.x) + "," + std::to_string(in.button) +
                           "," + std::to_string(in.key));
        },
        [&]() { done.push_back("state"); },
        [&]() { done.push_back("close"); },
    };
    struct Step {
        int64_t now;
        std::optional<int64_t> limitBefore;
        size_t doneAfter;
    };
    for (const Step& step : {Step{0, 0, 1}, Step{0, 30, 1}, Step{29, 30, 1}, Step{30, 30, 4}, Step{45, 50, 4},
                             Step{50, 50, 6}}) {
        EXPECT_EQ(replay.Limit(), step.limitBefore) << "at " << step.now;
        replay.RunDue(step.now, actions);
        EXPECT_EQ(done.size(), step.doneAfter) << "at " << step.now;
    }
    EXPECT_EQ(done, (std::vector<std::string>{"0:1.000000,1,0", "1:1.000000,2,0", "3:0.000000,1,81", "state",
                                               "4:0.000000,1,0", "close"}));
    EXPECT_FALSE(replay.Done()) << "the move after close never runs: the window is gone";
}

// The saved progress a recording began with is kept beside it, so the
// script can be played from the same start; a first start keeps nothing.
TEST(SessionRecording, TheProgressTheSessionBeganWithIsKeptBesideIt)
{
    fixture::TempDir dir;
    const std::string recording = dir / "bug.txt";
    EXPECT_NE(KeepStartingDocuments(recording, dir / "docs").find("first start"), std::string::npos);
    EXPECT_NE(KeepStartingDocuments(recording, std::nullopt).find("first start"), std::string::npos);
    EXPECT_FALSE(fixture::Exists(recording + ".documents"));

    fixture::WriteFile(dir / "docs/Tesmar3DSet/test.ini", "[setting]\npassnum=3\nmoney=70\n");
    fixture::WriteFile(dir / "docs/Tesmar3DSet/grect.dat", std::string("\x01\x00\x02", 3));
    fixture::WriteFile(recording + ".documents/Tesmar3DSet/gaction.dat", "from an older recording");
    const std::string line = KeepStartingDocuments(recording, dir / "docs");
    EXPECT_NE(line.find("bug.txt.documents"), std::string::npos) << line;
    EXPECT_EQ(fixture::ReadFile(recording + ".documents/Tesmar3DSet/test.ini"), "[setting]\npassnum=3\nmoney=70\n");
    EXPECT_EQ(fixture::ReadFile(recording + ".documents/Tesmar3DSet/grect.dat"), std::string("\x01\x00\x02", 3));
    EXPECT_FALSE(fixture::Exists(recording + ".documents/Tesmar3DSet/gaction.dat"))
        << "nothing of an older recording stays";
}

}  // namespace
