#include "main/SessionRecorder.h"

#include <charconv>

#include "platform/Timers.h"

namespace {

// A script's wait holds at most a window timer's range.
constexpr int64_t kLongestWait = 2147483647;

// The shortest text that reads back as the same double: the replay presses
// exactly where the player pressed.
std::string Number(double v)
{
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

}  // namespace

SessionRecorder::SessionRecorder(std::ostream& out, const TimerService& clock, const std::string& documents)
    : m_out(out), m_clock(clock)
{
    Line("# A session of the tesmar window. Play it with");
    Line("#   tesmar --headless --resources DIR --documents DOCS --script THIS_FILE");
    Line("# or watch it with tesmar --replay THIS_FILE (the same DIR and DOCS).");
    if (!documents.empty())
        Line(documents);
    m_written = m_clock.Now();
    if (m_written > 0)
        Line("# The recording began at game time " + std::to_string(m_written) + " ms.");
}

void SessionRecorder::Line(const std::string& text)
{
    m_out << text << '\n' << std::flush;
}

void SessionRecorder::WaitUntilNow()
{
    for (int64_t now = m_clock.Now(); m_written < now;) {
        const int64_t step = std::min(now - m_written, kLongestWait);
        Line("wait " + std::to_string(step));
        m_written += step;
    }
}

void SessionRecorder::Input(const GameInput& input)
{
    if (m_closed)
        return;
    WaitUntilNow();
    const std::string at = Number(input.x) + " " + Number(input.y);
    switch (input.kind) {
    case GameInput::Kind::Move:
        Line("move " + at);
        break;
    case GameInput::Kind::Press:
        if (input.button == 1 || input.button == 2) {
            Line("press " + at + (input.button == 2 ? " 2" : ""));
        } else {
            ++m_unscripted;
            Line("# press " + at + " with button " + std::to_string(input.button) + ": a script has no such press");
        }
        break;
    case GameInput::Kind::Release:
        // The game reads no button from a release.
        Line("release " + at + (input.button == 2 ? " 2" : ""));
        break;
    case GameInput::Kind::Key: {
        const std::string name = KeyNameOfCode(input.key);
        if (name.empty())  // a digit or the space bar: the game does nothing with them
            Line("# key code " + std::to_string(input.key) + ": a script has no name for it");
        else
            Line("key " + name + (input.ctrl ? " ctrl" : ""));
        break;
    }
    case GameInput::Kind::Wheel:
        Line("wheel");
        break;
    }
}

void SessionRecorder::Close()
{
    if (m_closed)
        return;
    WaitUntilNow();
    Line("close");
    m_closed = true;
}
