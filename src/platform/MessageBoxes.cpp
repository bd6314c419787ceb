/*
 * Writes messages to standard error, or passes them to a given box service after tracing them.
 */
#include "platform/MessageBoxes.h"

#include <iostream>

#include "platform/Trace.h"

void StderrMessageBoxes::Show(const std::string& text)
{
    std::cerr << "[message] " << text << '\n';
}

void ShowTracedBox(MessageBoxService* boxes, TraceSink* trace, const std::string& text)
{
    if (trace)
        trace->Record("MessageBox", {text}, TraceNull{});
    if (boxes)
        boxes->Show(text);
}
