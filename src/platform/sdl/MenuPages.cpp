// The Esc menu and its settings page: columns of items in a panel at the
// centre of the scene, each as large as the interface scale asks while the
// column still fits.

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/GameOverlay.h"
#include "platform/sdl/OverlayColours.h"
#include "platform/sdl/PlayerTexts.h"

using namespace overlay;

void GameOverlay::DrawMenu(const ViewTransform& view, const OverlayContent& c)
{
    const int n = int(c.menuLabels.size());
    const double line = ColumnLine(view, n, kMenuWidth);
    const int size = std::max(10, int(line * 0.62));
    Panel(ColumnPanel(view, n, kMenuWidth));
    const PixelBox first = MenuItem(view, 0, n);
    Line("Tesmar", first.x + first.w / 2, first.y - line * 2.2, size * 2, true, kGold, true);
    for (int i = 0; i < n; ++i) {
        const PixelBox b = MenuItem(view, i, n);
        Fill(b, i == c.selected ? kItemChosen : kItem);
        const Written& w = Text(c.menuLabels[i], size, true, kWhite);
        Line(c.menuLabels[i], b.x + b.w / 2, b.y + (b.h - w.h) / 2, size, true, kWhite, true);
    }
}

void GameOverlay::DrawSettings(const ViewTransform& view, const OverlayContent& c)
{
    const int n = int(c.settingLabels.size());
    const double line = ColumnLine(view, n, kSettingsWidth);
    const int size = std::max(10, int(line * 0.62));
    Panel(ColumnPanel(view, n, kSettingsWidth));
    const PixelBox first = SettingRow(view, 0, n);
    Line(TR("Settings"), first.x + first.w / 2, first.y - line * 2.2, size * 2, true, kGold, true);
    for (int i = 0; i < n; ++i) {
        const PixelBox b = SettingRow(view, i, n);
        Fill(b, i == c.selected ? kItemChosen : kItem);
        const Written& w = Text(c.settingLabels[i], size, true, kWhite);
        const int level = i < int(c.sliders.size()) ? c.sliders[i] : -1;
        if (level < 0) {
            Line(c.settingLabels[i], b.x + b.w / 2, b.y + (b.h - w.h) / 2, size, true, kWhite, true);
            continue;
        }
        // A slider: its words on the left, the bar filled to its level on the right.
        Line(c.settingLabels[i], b.x + line * 0.6, b.y + (b.h - w.h) / 2, size, true, kWhite);
        const PixelBox bar = SliderBar(view, i, n);
        Fill(bar, 0x00000090);
        Fill({bar.x, bar.y, bar.w * std::clamp(level, 0, 100) / 100.0, bar.h}, 0xE0B85AFF);
        const double knob = bar.h * 0.5;
        Fill({bar.x + bar.w * std::clamp(level, 0, 100) / 100.0 - knob / 2, bar.y - knob / 2, knob, bar.h + knob},
             0xFFFFFFFF);
    }
    Line(TR("Up and Down choose, Left and Right change, Esc goes back"), first.x + first.w / 2,
         SettingRow(view, n - 1, n).y + line * 2.0, std::max(10, size - 2), false, kSoft, true);
}
