#pragma once
// The window's end: the game's closing order with its save, run once, however
// the session ends (the close button, the menu, a signal, a lost display).
// Nothing in it waits for the player: what the closing reports goes to
// standard error (as every box does) and is kept for the next start.
#include <functional>
#include <string>

class SdlMessageBoxes;

// Texts a closing earlier left for this start, shown now as boxes, once.
void ShowWhatTheLastClosingSaid(SdlMessageBoxes& boxes, const std::string& nativeDataFolder);

// Runs `closingOrder` once, then keeps what it reported in the data folder.
// A second quit signal while it runs waits for it to end.
class WindowClosing {
public:
    WindowClosing(SdlMessageBoxes& boxes, std::function<void()> closingOrder, std::function<std::string()> dataFolder);
    void Run();

private:
    SdlMessageBoxes& m_boxes;
    std::function<void()> m_closingOrder;
    std::function<std::string()> m_dataFolder;
    bool m_done = false;
};
