#pragma once
#include <cstdint>
#include <string>
#include <vector>
class CKivDlg;
void ReadObtainedKinds(CKivDlg& dlg, const std::string& path, std::vector<int32_t>& codes);
bool AddObtainedKind(CKivDlg& dlg, const std::string& path, int32_t code);
void SaveProgress(CKivDlg& dlg, const std::string& path);
void ReadLastSelection(CKivDlg& dlg, std::vector<int32_t>& codes);
// Writes one "setting" value; a failure is reported to the player once per run.
bool WriteSetting(CKivDlg& dlg, const std::string& path, const std::string& key, const std::string& value);
// Tells the player, once per run, that a save did not reach the disk: which
// file and why. The game goes on.
void ReportSaveFailure(CKivDlg& dlg, const std::string& file, const std::string& reason);
