// Placeholder: filled in by its subsystem's work.
#include "data/TestIni.h"
#include "app/CKivDlg.h"
std::vector<std::string> SplitString(const std::string&, char) { return {""}; }
int32_t ReadInt(const std::string&) { return 0; }
float ReadFloat(const std::string&) { return 0; }
void LoadTestIni(CKivDlg&, const std::string&) {}
