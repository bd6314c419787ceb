// Placeholder: filled in by its subsystem's work.
#include "data/SavedObjects.h"
#include "data/ObjectRecord.h"
#include "app/CKivDlg.h"
void EncodeObjectRecord(const ObjectRecord&, std::string&) {}
void DecodeObjectRecord(const unsigned char*, ObjectRecord&) {}
void SaveObjects(CKivDlg&) {}
void LoadSavedObjects(CKivDlg&) {}
