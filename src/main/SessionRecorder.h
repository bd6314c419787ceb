#pragma once
// `tesmar --record FILE`: what the player does in the window, written as a
// headless script. Each input the dialog receives follows a `wait` that
// brings the virtual clock to the game time at which the dialog received it,
// so `tesmar --headless --script FILE` fires the same ticks between the same
// inputs and ends where the window ended. Each line is flushed at once: a
// game that crashes still leaves the script that led there.

#include <cstdint>
#include <ostream>
#include <string>

#include "main/GameInput.h"

class TimerService;

class SessionRecorder {
public:
    // `documents`: a comment line saying which documents folder plays it.
    SessionRecorder(std::ostream& out, const TimerService& clock, const std::string& documents = {});
    // Before the dialog receives the input.
    void Input(const GameInput& input);
    // The end of the session: the wait up to the closing, then `close`.
    void Close();
    // Presses a script cannot hold (a button other than left or right).
    int Unscripted() const { return m_unscripted; }

private:
    void WaitUntilNow();
    void Line(const std::string& text);
    std::ostream& m_out;
    const TimerService& m_clock;
    int64_t m_written = 0;  // the game time the script's waits have reached
    int m_unscripted = 0;
    bool m_closed = false;
};
