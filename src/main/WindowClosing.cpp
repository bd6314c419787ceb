#include "main/WindowClosing.h"

#include <iostream>

#include "main/QuitSignals.h"
#include "platform/ClosingNotes.h"
#include "platform/sdl/SdlMessageBoxes.h"

void ShowWhatTheLastClosingSaid(SdlMessageBoxes& boxes, const std::string& nativeDataFolder)
{
    for (const std::string& text : TakeClosingNotes(nativeDataFolder))
        boxes.Show(text);
}

WindowClosing::WindowClosing(SdlMessageBoxes& boxes, std::function<void()> closingOrder,
                             std::function<std::string()> dataFolder)
    : m_boxes(boxes), m_closingOrder(std::move(closingOrder)), m_dataFolder(std::move(dataFolder))
{}

void WindowClosing::Run()
{
    if (m_done)
        return;
    m_done = true;
    // What is waiting to be drawn was said while the game ran; only what the
    // closing says is for the next start.
    m_boxes.TakeUndelivered();
    BeginClosingSave();
    m_closingOrder();
    const std::vector<std::string> said = m_boxes.TakeUndelivered();
    std::string error;
    if (!said.empty() && !KeepClosingNotes(m_dataFolder(), said, &error))
        std::cerr << "tesmar: the message above could not be kept for the next start: " << error << '\n';
    EndClosingSave();
}
