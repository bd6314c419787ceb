#include "platform/Trace.h"

#include <cmath>
#include <cstdio>

namespace {

// The length of the well-formed UTF-8 sequence at s[i], or 0 when the byte
// there starts none (a stray continuation, an overlong form, a surrogate, a
// code point past U+10FFFF, or a sequence cut short).
size_t Utf8Length(std::string_view s, size_t i)
{
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            lo = 0xA0;
        if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            lo = 0x90;
        if (c == 0xF4)
            hi = 0x8F;
    } else
        return 0;
    if (i + n > s.size() || at(i + 1) < lo || at(i + 1) > hi)
        return 0;
    for (size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 0;
    return n;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view s)
{
    out += '"';
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c >= 0x80) {
                // Text is UTF-8; a byte that is not (a path in another
                // encoding) is written as the code point of its value, so the
                // line stays valid JSON.
                if (const size_t n = Utf8Length(s, i)) {
                    out.append(s.substr(i, n));
                    i += n - 1;
                    break;
                }
            }
            if (c < 0x20 || c >= 0x80) {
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
