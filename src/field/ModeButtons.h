#pragma once
// What the pass select and the endless mode put under the collection panel:
// the arrows with the pass number, and the endless button. They come and go
// with the panel; a pack that has not switched them on never sees them.

struct GameContext;

// Shows or hides both with the collection panel. The arrows come only once a
// pass was won, the button only once the campaign was.
void ShowModeButtons(GameContext& g, bool show);
// Writes the pass about to be played and the highest reached into the number.
void DrawPassNumber(GameContext& g);
