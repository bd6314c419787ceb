#pragma once
class CKivDlg;
void CreatureStep(CKivDlg& dlg, int i);
// Pushes `source` onto the frame stack in reverse, so its first entry is current.
#include "data/ObjectRecord.h"
void PushFramesReversed(PairList& frames, const PairList& source);
