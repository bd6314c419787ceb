// Placeholder: filled in by its subsystem's work.
#include "data/DataCheck.h"
#include "app/CKivDlg.h"
int RunDataCheck(const std::string&, std::ostream& out) { out << "check not built yet\n"; return 1; }
