// Placeholder: filled in by its subsystem's work.
#include "data/ImageSets.h"
#include "app/CKivDlg.h"
void LoadImageSets(CKivDlg&) {}
