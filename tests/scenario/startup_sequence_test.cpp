// What the game does when its window opens, how its clock ticks afterwards,
// the keyboard and wheel filter, and the closing order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/CKivDlg.h"
#include "platform/Trace.h"
#include "support/Fixture.h"

namespace {

using Calls = std::vector<std::string>;

// "op[args]" of one trace line, e.g. SetTimer[7, 50].
std::string CallOf(const std::string& line)
{
    // The added 7 and 8 are the lengths of the searched key texts, so each position lands on the
    // value. The line must hold op, args and ret, with ret after args. The end is searched from
    // the back, so an argument that contains the same text cannot cut the list short.
    const size_t op = line.find("\"op\": \"") + 7;
    const size_t opEnd = line.find('"', op);
    const size_t args = line.find("\"args\": ") + 8;
    const size_t argsEnd = line.rfind(", \"ret\": ");
    return line.substr(op, opEnd - op) + line.substr(args, argsEnd - args);
}

int64_t TimeOf(const std::string& line)
{
    // The 5 skips the key text, and stoll stops at the first character that is not part of the
    // number, so the rest of the line does no harm.
    return std::stoll(line.substr(line.find("\"t\": ") + 5));
}

std::string Json(const std::string& s)
{
    // Quotes and escapes a string with the trace's own helper, so a path with backslashes compares
    // equal to its form in a trace line.
    std::string out;
    AppendJsonString(out, s);
    return out;
}

// The calls of the trace made at time `t`.
Calls CallsAt(const fixture::Run& run, int64_t t)
{
    // Keeps the order of the trace, so comparing the result with a list checks the sequence as
    // well as the calls.
    Calls calls;
    for (const std::string& line : run.TraceLines())
        if (TimeOf(line) == t)
            calls.push_back(CallOf(line));
    return calls;
}

Calls ExpectedStartUp(const std::string& background, bool withSound)
{
    // The colour numbers come from a separate control, because the start-up passes what MakeColor
    // returned on to later calls and the expected text must contain the same values.
    CTesmarctrl1 colours;
    const std::string grey = std::to_string(colours.MakeColor(150, 150, 150));
    const std::string cyan = std::to_string(colours.MakeColor(100, 200, 200));
    Calls calls = {
        "AddBox[[0, 0, 0], [-0.2001, -0.2001, -0.2001]]",
        "AddBox[[7.9999, 5.9999, 4.9999], [8, 6.2, 5]]",
        "ZoomExtents[]",
        "DeleteEntity[1]",
        "DeleteEntity[2]",
        "SetOption411[true]",
        "SetOption419[true]",
        "SetOption390[1]",
        "SetLayerWidth[\"0\", 2]",
        "MakeColor[150, 150, 150]",
        "SetLayerColor[\"0\", " + grey + "]",
        "MakeColor[100, 200, 200]",
        "SetOption168[" + cyan + "]",
        "MakeColor[150, 150, 150]",
        "SetOption157[0, " + grey + ", 3]",
        "SetTimer[2, 3000]",
        "SetOption403[1]",
        "SetOption73[false]",
        "SetOption451[1]",
        "SetOption429[0.0001]",
    };
    // With no picture the call is left out altogether, not made with an empty name.
    if (!background.empty())
        calls.push_back("SetBackgroundImage[" + Json(background) + "]");
    calls.push_back("SetTimer[7, 50]");
    calls.push_back("SetOption314[true]");
    if (withSound)
        calls.push_back("LoadSound[" + Json(".\\gameresource\\sound\\theme_20000_4.wav") + "]");
    calls.push_back("SetTimer[5, 200]");
    calls.push_back("SetOption155[true]");
    calls.push_back("SetCursorFile[" + Json(".\\gameresource\\cur\\cursor3.cur") + "]");
    return calls;
}

TEST(StartupSequence, OpeningMakesTheControlCallsAndStartsTheTimersInOrder)
{
    // Both rounds have the sound file, so the background call is the one expected difference
    // between them.
    for (const bool withBackground : {true, false}) {
        fixture::GameFolder folder;
        folder.Wave("gameresource/sound/theme_20000_4.wav");
        if (withBackground)
            folder.Picture("bk.jpg");  // beside the executable, which the fixture puts in the game folder
        fixture::Run run(folder);
        // The background is named by its full path in the executable's folder, unlike the sound
        // and the cursor, whose paths start at the current folder.
        const std::string background = withBackground ? folder.resources() + "\\bk.jpg" : "";
        EXPECT_EQ(CallsAt(run, 0), ExpectedStartUp(background, true)) << "background: " << withBackground;

        const CKivDlg& dlg = run.session->Dialog();
        EXPECT_EQ(dlg.m_state.m_nMoney, 500);
        EXPECT_EQ(dlg.m_state.m_nOpeningFrame, 1);
        EXPECT_EQ(dlg.m_state.m_nLossFrame, 1);
        EXPECT_EQ(dlg.m_state.m_nFinaleFrame, 1);
        EXPECT_FALSE(dlg.m_state.m_bPlaying);
        EXPECT_EQ(dlg.m_state.m_selectionBar.hoverIndex, -1);
        EXPECT_EQ(dlg.m_state.m_collectionPanel.hoverIndex, -1);
        const std::string state = run.session->State();
        // The timers are set in the order 2, 7, 5, but the state lists them 7, 5, 2, with the
        // shortest period first.
        EXPECT_NE(state.find("\"timers\": [[7, 50], [5, 200], [2, 3000]]"), std::string::npos) << state;
    }
}

TEST(StartupSequence, TheMainTickKillsItselfRefreshesOnceAndReArmsEvery50ms)
{
    fixture::GameFolder folder;
    fixture::Run run(folder);
    // The tick due at exactly 1000 ms still runs, so 1000 / 50 gives 20 ticks.
    run.session->Wait(1000);

    // Group the trace into the blocks of each tick of timer 7.
    std::vector<Calls> blocks;
    std::vector<int64_t> times;
    bool inMainTick = false;
    for (const std::string& line : run.TraceLines()) {
        const std::string call = CallOf(line);
        // A tick's calls follow its OnTimer line. The OnTimer line of another timer ends the
        // collecting, so its calls are not counted as the main tick's.
        if (call.rfind("OnTimer", 0) == 0) {
            inMainTick = call == "OnTimer[7]";
            if (inMainTick) {
                blocks.emplace_back();
                times.push_back(TimeOf(line));
            }
        } else if (inMainTick) {
            blocks.back().push_back(call);
        }
    }
    ASSERT_EQ(blocks.size(), 20u);
    for (size_t i = 0; i < blocks.size(); ++i) {
        // Block 0 must start at 50 and block 19 at 1000. The timer is re-armed at the end of each
        // tick, so exact steps of 50 also show that a tick takes no game time.
        EXPECT_EQ(times[i], 50 * static_cast<int64_t>(i + 1));
        // Kill, refresh and re-arm are the least a tick can hold; the assertion also keeps the
        // index from the end below in range.
        ASSERT_GE(blocks[i].size(), 3u);
        EXPECT_EQ(blocks[i].front(), "KillTimer[7]") << "tick " << i;
        EXPECT_EQ(blocks[i].back(), "SetTimer[7, 50]") << "tick " << i;
        EXPECT_EQ(std::count(blocks[i].begin(), blocks[i].end(), "RefreshView[]"), 1) << "tick " << i;
        // The refresh comes right before the re-arm, so it shows everything the tick has changed.
        EXPECT_EQ(blocks[i][blocks[i].size() - 2], "RefreshView[]") << "tick " << i;
    }
}

TEST(StartupSequence, BothGatesDrawInEveryMainTickBeforeAnyPassStarts)
{
    fixture::GameFolder folder;
    fixture::Run run(folder, false);
    run.session->Wait(1000);  // 20 main ticks of the opening
    std::mt19937 expected(5489u);
    // Two draws in each of 20 ticks make 40, so the state must show the 41st number of the
    // generator. One draw more or fewer would shift the sequence and fail.
    expected.discard(2 * 20);
    const std::string state = run.session->State();
    // The comma after the number keeps a longer number that begins with the same digits from
    // matching.
    EXPECT_NE(state.find("\"m_rng\": " + std::to_string(expected()) + ","), std::string::npos);
}

TEST(StartupSequence, TicksOfTimer2AndOfUnknownIdsChangeNothing)
{
    fixture::GameFolder folder;
    fixture::Run run(folder);
    // Stops 10 ms short of timer 2's first tick at 3000, so the ticks made by hand below stay
    // apart from the real ones.
    run.session->Wait(2990);
    CKivDlg& dlg = run.session->Dialog();
    const std::string before = run.session->State();
    const size_t traced = run.TraceLines().size();
    for (const int id : {2, 0, 1, 8, 99, -1})
        dlg.OnTimer(id);
    EXPECT_EQ(run.session->State(), before);
    const auto lines = run.TraceLines();
    // Six direct calls leave six OnTimer lines and nothing else, so none of these ids made a
    // control call.
    ASSERT_EQ(lines.size(), traced + 6);
    for (size_t i = traced; i < lines.size(); ++i)
        EXPECT_EQ(CallOf(lines[i]).rfind("OnTimer[", 0), 0u) << lines[i];

    // Timer 2 goes on ticking every 3000 ms, and its ticks call nothing.
    run.session->Wait(3020);
    Calls afterTimer2;
    std::vector<int64_t> timer2Times;
    const auto all = run.TraceLines();
    // Skips the six lines made by hand, one of which is also an OnTimer[2].
    for (size_t i = traced + 6; i < all.size(); ++i)
        if (CallOf(all[i]) == "OnTimer[2]") {
            timer2Times.push_back(TimeOf(all[i]));
            // A call made by the tick would stand on the very next line, so that line has to be
            // another timer's tick. A tick at the end of the trace gives an empty text, which
            // fails the check below.
            afterTimer2.push_back(i + 1 < all.size() ? CallOf(all[i + 1]) : "");
        }
    EXPECT_EQ(timer2Times, (std::vector<int64_t>{3000, 6000}));
    for (const std::string& next : afterTimer2)
        EXPECT_EQ(next.rfind("OnTimer[", 0), 0u) << next;
}

TEST(StartupSequence, EnterEscapeDeleteAndCtrlZYNeverReachTheDialog)
{
    fixture::GameFolder folder;
    fixture::Run run(folder);
    run.session->Wait(100);
    CKivDlg& dlg = run.session->Dialog();
    const std::string before = run.session->State();
    const size_t traced = run.TraceLines().size();
    // The codes are Windows virtual keys: 0x0D Enter, 0x1B Escape, 0x2E Delete. Z and Y are held
    // back only with Ctrl, and Ctrl with another letter passes. 0x15A has the low byte 0x5A, which
    // is Z, so it counts as Ctrl+Z.
    const struct {
        int key;
        bool ctrl;
        bool handled;  // swallowed, or handed on without the dialog's keyboard processing
    } cases[] = {
        {0x0D, false, true}, {0x1B, false, true}, {0x2E, false, true},
        {0x0D, true, true},  {'Z', true, true},   {'Y', true, true},
        {0x15A, true, true},  // only the low byte of the key code counts
        {'Z', false, false}, {'Y', false, false}, {'A', true, false}, {'X', false, false},
    };
    for (const auto& c : cases) {
        WindowMessage msg;
        msg.kind = WindowMessage::Kind::KeyDown;
        msg.key = c.key;
        msg.ctrl = c.ctrl;
        EXPECT_EQ(dlg.PreTranslateMessage(msg), c.handled) << std::hex << c.key << " ctrl " << c.ctrl;
    }
    // The same keys again, now by name through the session as a script sends them, to show that
    // this route meets the same filter.
    for (const char* name : {"enter", "escape", "delete"})
        EXPECT_TRUE(run.session->Key(name));
    EXPECT_TRUE(run.session->Key("z", true));
    EXPECT_TRUE(run.session->Key("y", true));
    // Enter and Escape would close an ordinary dialog by default, so the window must still be open
    // here.
    EXPECT_FALSE(run.session->Closed());
    EXPECT_EQ(run.session->State(), before);
    // The trace has not grown either, so neither the held-back keys nor those passed on led to a
    // control call.
    EXPECT_EQ(run.TraceLines().size(), traced);
}

TEST(StartupSequence, EachWheelMessageNotifiesTheControlOnceAndGoesOn)
{
    fixture::GameFolder folder;
    fixture::Run run(folder);
    CKivDlg& dlg = run.session->Dialog();
    WindowMessage wheel;
    wheel.kind = WindowMessage::Kind::Wheel;
    // False lets the message go on to its usual handling even though the control has been
    // notified.
    EXPECT_FALSE(dlg.PreTranslateMessage(wheel));
    run.session->Wheel();
    run.session->Wheel();
    // One message given to the dialog directly and two sent through the session make three; a
    // notification made twice on either route would raise the count.
    EXPECT_EQ(run.TraceLines({"NotifyWheel"}).size(), 3u);
    EXPECT_EQ(dlg.m_ctrlDraw.Scene().wheelCount, 3u);
}

TEST(StartupSequence, TwoRunsWithTheSameInputsEndInTheSameState)
{
    auto play = [](const fixture::GameFolder& folder) {
        fixture::Run run(folder, false);
        // The waits and the click are fixed in game time, so the real speed of the machine has no
        // part in the result.
        run.session->Wait(700);
        run.session->Move(3.5, 2.5);
        run.session->Press(3.5, 2.5);
        run.session->Release(3.5, 2.5);
        run.session->Wait(900);
        // Taken while the session is still open, so the comparison covers the running game and not
        // what closing does to it.
        std::string state = run.session->State();
        // The folders differ from run to run; nothing else may.
        for (const std::string& dir : {folder.documents(), folder.resources()})
            for (size_t at; (at = state.find(dir)) != std::string::npos;)
                state.replace(at, dir.size(), "DIR");
        return state;
    };
    // Each run gets a folder of its own, so progress saved by the first cannot become the starting
    // point of the second.
    fixture::GameFolder a, b;
    EXPECT_EQ(play(a), play(b));
}

}  // namespace
