#pragma once
// A window whose X server goes away (the server killed, a remote session cut,
// a logout that takes the display first) would be ended by Xlib at its next
// call, with no save. Instead the closing order runs, with its save, and the
// process ends with status 1.
#include <functional>

// After the window is open; does nothing unless SDL drives an X display.
// `closing` runs at most once and must not need the display; an empty one
// (once the closing is done) leaves only the end of the process.
void CloseOnLostDisplay(std::function<void()> closing);
