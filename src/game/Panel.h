#pragma once
// The model shared by the selection bar and the collection panel.

#include <cstdint>
#include <utility>
#include <vector>

struct PanelSlot {
    uint8_t carrier = 0;      // 1 = the picture that flies between panels or follows the pointer
    float x = 0, y = 0, w = 0, h = 0;
    int32_t kind = 0;
    int32_t variant = 0;
    int32_t hoverKey = 0;
    int32_t coverKey = 0;
    int32_t cover = 0;
    uint8_t locked = 0;
    int32_t object = 0;
    int32_t normalImage = 0;
    int32_t role = 0;         // 1 = the start button
    int16_t moveTimer = 0;
    uint8_t picked = 0;
    int32_t price = 60;
    int32_t coolTotal = 0;
    int32_t coolLeft = 0;
    float coolStep = 0;
    int32_t coolTicks = 0;
    uint8_t coolStage = 0;
    std::vector<std::pair<float, float>> path;  // flight steps, taken from the end
};

struct Panel {
    bool shown = false;
    float x = 0, y = 0, w = 0, h = 0;
    int32_t backgroundGroup = 0;
    int32_t backgroundKey = 0;
    int32_t background = 0;
    int32_t backgroundImage = 0;
    int32_t hoverIndex = -1;
    std::vector<PanelSlot> slots;   // the cards, the carrier at the end
    std::vector<PanelSlot> labels;  // price labels (selection bar only)
};
