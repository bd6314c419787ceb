#pragma once
// The almanac as the window shows it: the pack's kinds with their pictures
// and the figures in the player's language, and the enemy kinds the player
// has now met, noted as they walk onto the field.

#include <cstdint>
#include <string>
#include <vector>

#include "game/Almanac.h"
#include "platform/sdl/GameOverlay.h"

struct WindowParts;

// The figures of a kind, one a line, as the player reads them.
std::vector<std::string> FigureLines(const AlmanacEntry& entry);
// The page of the almanac at this moment (the pictures move with `now`, in ms).
OverlayAlmanac BuildAlmanac(const WindowParts& parts, uint64_t now);
// How many kinds the page lists.
int AlmanacCount(const WindowParts& parts);
// Notes the enemies on the field the progress file does not hold yet, and
// writes them there.
void NoteEnemiesMet(WindowParts& parts);
// A kind that joined the collection since the last look (the reward of a
// won pass) is named in a notice.
void NoteNewUnits(WindowParts& parts);
