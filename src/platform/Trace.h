#pragma once
// The headless runner's trace: one JSON object a line for every call the game
// makes to the drawing control, the sound table, the timers and message boxes.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct TraceNull {};
using TraceValue = std::variant<TraceNull, int64_t, double, bool, std::string, std::vector<double>>;

class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void Record(std::string_view op, const std::vector<TraceValue>& args, const TraceValue& ret) = 0;
};

// Writes a value as JSON: floats with 9 significant digits, strings escaped.
void AppendTraceJson(std::string& out, const TraceValue& v);
void AppendJsonString(std::string& out, std::string_view s);
void AppendJsonFloat(std::string& out, double d);
