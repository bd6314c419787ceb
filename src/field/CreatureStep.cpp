// Placeholder: filled in by its subsystem's work.
#include "field/CreatureStep.h"
#include "app/CKivDlg.h"
void CreatureStep(CKivDlg&, int) {}
void PushFramesReversed(PairList& frames, const PairList& source) { frames.insert(frames.end(), source.rbegin(), source.rend()); }
