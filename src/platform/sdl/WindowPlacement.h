#pragma once
// Where the framed window opens: where the player left it, unless no display
// shows it any more (a monitor unplugged, a smaller screen since). Plain
// arithmetic over the displays' usable areas, so it can be tested on its own.

#include <vector>

#include "platform/sdl/Settings.h"

// Room kept above the window for the title bar the window manager adds, so
// the frame can still be grabbed to move it.
inline constexpr int kTitleBarRoom = 32;
// A framed window never smaller than this (as far as the display allows).
inline constexpr int kSmallestFrameW = 640, kSmallestFrameH = 400;

// The place to open the framed window at: on the display that shows most of
// the saved place (the first display when none does), no larger than that
// display, wholly on it with room for its title bar. A place never saved
// (w 0) opens at three quarters of the first display, in its middle. No
// display known: the saved place as it is.
Settings::Frame KeepOnScreen(const Settings::Frame& saved, const std::vector<Settings::Frame>& displays);
