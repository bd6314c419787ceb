#pragma once
// The window's own share of the events: the hotkeys, the Esc menu and help
// page, the error page's button, focus changes and the red sign of a refused
// press. What it leaves over goes on to the game.

#include "platform/sdl/PauseMenu.h"

union SDL_Event;
struct WindowParts;

// Carries out a command of the menu or a hotkey.
void RunPlayerCommand(WindowParts& parts, PlayerCommand command);
// The window's own handling of an event; true when the game must not see it.
bool RouteOwnEvent(WindowParts& parts, const SDL_Event& event);
