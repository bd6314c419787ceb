#include "platform/Trace.h"

#include <cmath>
#include <cstdio>

void AppendJsonString(std::string& out, std::string_view s)
{
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void AppendJsonFloat(std::string& out, double d)
{
    if (!std::isfinite(d)) {
        out += "null";  // JSON has no NaN or infinity
        return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", d);
    out += buf;
}

void AppendTraceJson(std::string& out, const TraceValue& v)
{
    struct Visitor {
        std::string& out;
        void operator()(TraceNull) const { out += "null"; }
        void operator()(int64_t i) const { out += std::to_string(i); }
        void operator()(double d) const { AppendJsonFloat(out, d); }
        void operator()(bool b) const { out += b ? "true" : "false"; }
        void operator()(const std::string& s) const { AppendJsonString(out, s); }
        void operator()(const std::vector<double>& a) const
        {
            out += '[';
            for (size_t i = 0; i < a.size(); ++i) {
                if (i)
                    out += ", ";
                AppendJsonFloat(out, a[i]);
            }
            out += ']';
        }
    };
    std::visit(Visitor{out}, v);
}
