#pragma once
#include <ostream>

#include "platform/Trace.h"

class TimerService;

// Writes each traced call as one JSON line stamped with the game clock.
class JsonlTrace : public TraceSink {
public:
    JsonlTrace(std::ostream& out, const TimerService& clock) : m_out(out), m_clock(clock) {}
    void Record(std::string_view op, const std::vector<TraceValue>& args, const TraceValue& ret) override;

private:
    std::ostream& m_out;
    const TimerService& m_clock;
    std::string m_line;
};
