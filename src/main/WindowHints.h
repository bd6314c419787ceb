#pragma once
// The first pass's hints in the window: which one shows now, its words in
// the player's language, and the settings that keep the ones seen through.

#include <optional>

#include "platform/sdl/GameOverlay.h"

struct WindowParts;

// Follows the game: a hint that showed and is no longer due has been seen
// through, and is kept so in the settings.
void UpdateHints(WindowParts& parts);
// The player clicked the hint away: gone for good.
void DismissHint(WindowParts& parts);
std::optional<OverlayHint> HintToShow(const WindowParts& parts);
