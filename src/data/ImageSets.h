#pragma once
class CKivDlg;
void LoadImageSets(CKivDlg& dlg);
