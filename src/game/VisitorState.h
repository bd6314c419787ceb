#pragma once
// The part of the state that the visitor (flow/Visitor) writes: the flying
// visitor's picture, place and phase, and the view shake it causes.

#include <cstdint>

struct VisitorState {
    bool m_bVisitorCursor = false;
    int32_t m_nShakeSign = 0;
    int32_t m_nVisitorGateCount = 0;
    int32_t m_nVisitorObj = 0;
    int32_t m_nVisitorImage = 0;
    int32_t m_nVisitorPhase = 0;
    int32_t m_nVisitorVariant = 0;
    float m_fVisitorX1 = 0, m_fVisitorY1 = 0, m_fVisitorX2 = 0, m_fVisitorY2 = 0;
};
