#pragma once
class CKivDlg;
void RunSpawnSchedule(CKivDlg& dlg);
void OnPassLost(CKivDlg& dlg, int objectIndex);
void SelectCurrentPass(CKivDlg& dlg);
