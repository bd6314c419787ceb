#pragma once
// The part of the state that input/ writes: where the pointer last was and
// whether the last press was spent on a card.

struct InputState {
    bool m_bClickUsed = false;
    float m_fMouseX = 0, m_fMouseY = 0;
};
