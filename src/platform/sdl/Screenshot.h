#pragma once
// F12: the window's picture as a PNG file in a folder, under a name made from
// the date and time (tesmar-YYYYMMDD-HHMMSS.png, with -2, -3... when taken).

#include <string>

struct SDL_Renderer;

// The full path of the new file, or empty with `error` set.
std::string SaveScreenshot(SDL_Renderer* renderer, const std::string& folder, std::string& error);
