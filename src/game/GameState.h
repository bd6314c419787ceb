#pragma once
// The game's state as plain data, composed of the parts that own it: each
// part is written only by the routines of its owner (docs/architecture.md has
// the table), and a routine that needs one part can be handed that part alone.
// Every member keeps its name, so `state.m_nMoney` reads as it always did.

#include "game/BonusState.h"
#include "game/DialogState.h"
#include "game/FieldState.h"
#include "game/FlowState.h"
#include "game/InputState.h"
#include "game/ModesState.h"
#include "game/MoneyState.h"
#include "game/PanelsState.h"
#include "game/ProgressState.h"
#include "game/SettingsState.h"
#include "game/TablesState.h"
#include "game/VisitorState.h"

struct GameState : ProgressState,
                   InputState,
                   FieldState,
                   BonusState,
                   VisitorState,
                   MoneyState,
                   FlowState,
                   PanelsState,
                   TablesState,
                   DialogState,
                   ModesState,
                   SettingsState {};
