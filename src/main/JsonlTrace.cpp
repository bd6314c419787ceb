/*
 * Builds each record in a member string reused between calls, then sends the finished line,
 * newline included, to the stream in one write with no flush.
 */
#include "main/JsonlTrace.h"

#include "platform/Timers.h"

void JsonlTrace::Record(std::string_view op, const std::vector<TraceValue>& args, const TraceValue& ret)
{
    m_line.clear();
    m_line += "{\"t\": ";
    m_line += std::to_string(m_clock.Now());
    m_line += ", \"op\": ";
    AppendJsonString(m_line, op);
    m_line += ", \"args\": [";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i)
            m_line += ", ";
        AppendTraceJson(m_line, args[i]);
    }
    m_line += "], \"ret\": ";
    AppendTraceJson(m_line, ret);
    m_line += "}\n";
    m_out << m_line;
}
