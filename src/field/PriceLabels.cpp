// The price under each card of the selection bar, written into one of seven
// label pictures (picture::kPanelGroup, kPriceLabelFirst onwards).
#include <cstdint>
#include <string>

#include "field/ObjectPool.h"
#include "field/Panels.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/ImageTable.h"
#include "game/Panel.h"

int32_t PriceLabelX(int digits)
{
    // The label picture is 128 pixels wide and a digit of the font about
    // 19.5; the text is centred and nudged right.
    return static_cast<int32_t>((128 - 19.487179487179485 * digits) * 0.5 + 0.5 + 5.0);
}

int32_t PriceLabelImage(const GameState& state, int k)
{
    if (k < 0 || k > 6)
        return 0;
    return FindImage(state, picture::kPanelGroup, picture::kPriceLabelFirst + k);
}

bool DrawPriceLabel(GameContext& g, Panel& bar, int k)
{
    // Slots beyond the seventh have no label picture at all.
    if (k < 0 || k > 6 || k >= static_cast<int>(bar.slots.size()))
        return false;
    const int32_t image = PriceLabelImage(g.state, k);
    const std::string text = std::to_string(bar.slots[k].price);
    g.draw.DrawTextOnImage(image, text, 255, 0, 0, PriceLabelX(static_cast<int>(text.size())), 53, "Arial",
                                   38);
    if (k < static_cast<int>(bar.labels.size()))
        g.draw.SetObjectImage(bar.labels[k].object, image);
    return image > 0;
}

void RedrawPriceLabels(GameContext& g, Panel& bar)
{
    const int n = static_cast<int>(bar.slots.size());
    for (int k = 0; k < n && k < static_cast<int>(bar.labels.size()); ++k) {
        if (bar.slots[k].kind == 0)
            g.draw.SetObjectImage(bar.labels[k].object, 0);
        else if (k <= 6 && PriceLabelImage(g.state, k) > 0)
            DrawPriceLabel(g, bar, k);
    }
}
