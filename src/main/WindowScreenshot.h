#pragma once
// F12 asks for a screenshot; it is taken from the next frame drawn, overlay
// included, into the game's data folder, and the player is told where.

struct WindowParts;

// Takes the screenshot when one was asked for; call after the overlay is drawn.
void TakeWantedScreenshot(WindowParts& parts);
