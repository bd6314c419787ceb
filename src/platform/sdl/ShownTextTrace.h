#pragma once
// The windowed game's trace records a message box as it always has: the
// game's four original messages in the player's language, every other text
// (the core's English) as the game wrote it.

#include "platform/Trace.h"
#include "platform/sdl/PlayerTexts.h"

class ShownTextTrace : public TraceSink {
public:
    explicit ShownTextTrace(TraceSink& out) : m_out(out) {}
    void Record(std::string_view op, const std::vector<TraceValue>& args, const TraceValue& ret) override
    {
        if (op == "MessageBox" && args.size() == 1 && std::holds_alternative<std::string>(args[0])) {
            m_out.Record(op, {ShownOriginal(std::get<std::string>(args[0]))}, ret);
            return;
        }
        m_out.Record(op, args, ret);
    }

private:
    TraceSink& m_out;
};
