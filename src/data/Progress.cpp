// Placeholder: filled in by its subsystem's work.
#include "data/Progress.h"
#include "app/CKivDlg.h"
void ReadObtainedKinds(CKivDlg&, const std::string&, std::vector<int32_t>& codes) { codes.push_back(0); }
bool AddObtainedKind(CKivDlg&, const std::string&, int32_t) { return false; }
void SaveProgress(CKivDlg&, const std::string&) {}
void ReadLastSelection(CKivDlg&, std::vector<int32_t>& codes) { codes.push_back(0); }
bool WriteSetting(CKivDlg&, const std::string&, const std::string&, const std::string&) { return false; }
