#pragma once
#include <string>

// Message boxes: a real dialog in the window, standard error when headless.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void Show(const std::string& text) = 0;
};

class StderrMessageBoxes : public MessageBoxService {
public:
    void Show(const std::string& text) override;
};

class TraceSink;

// Shows a box through `boxes` (none: nothing shown), recorded in the trace first.
void ShowTracedBox(MessageBoxService* boxes, TraceSink* trace, const std::string& text);
