// Placeholder: filled in by its subsystem's work.
#include "data/PassSetUp.h"
#include "app/CKivDlg.h"
void SetUpPass(CKivDlg&, const std::string&) {}
void CreatePanelPictures(CKivDlg&, Panel&) {}
void AddCarrier(CKivDlg&, Panel&) {}
