#pragma once
// The part of the state that the panel routines (field/Panels) write: the
// selection bar during play and the collection panel before a pass.

#include "game/Panel.h"

struct PanelsState {
    Panel m_selectionBar;
    Panel m_collectionPanel;
};
