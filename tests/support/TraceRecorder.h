#pragma once
// A trace sink for tests that drive a CKivDlg directly: every call kept as
// "Op(arg, arg, ...)" in order.

#include <string>
#include <vector>

#include "app/CKivDlg.h"
#include "platform/Platform.h"
#include "platform/Trace.h"

namespace fixture {

struct TraceRecorder : TraceSink {
    std::vector<std::string> calls;

    void Record(std::string_view op, const std::vector<TraceValue>& args, const TraceValue&) override
    {
        std::string s(op);
        s += '(';
        for (size_t i = 0; i < args.size(); ++i) {
            if (i)
                s += ", ";
            AppendTraceJson(s, args[i]);
        }
        calls.push_back(s + ')');
    }

    bool Has(const std::string& call) const
    {
        for (const auto& c : calls)
            if (c == call)
                return true;
        return false;
    }

    // The calls of the given operations only, in order.
    std::vector<std::string> Only(const std::vector<std::string>& ops) const
    {
        std::vector<std::string> out;
        for (const auto& c : calls)
            for (const auto& op : ops)
                if (c.rfind(op + "(", 0) == 0)
                    out.push_back(c);
        return out;
    }
};

// A dialog with no platform but a trace: for tests of routines that only
// draw, keep state and play sounds.
struct TracedDialog {
    TraceRecorder rec;
    Platform platform = [this] {
        Platform p;
        p.trace = &rec;
        return p;
    }();
    CKivDlg dlg{platform};
};

}  // namespace fixture
