/*
 * Free functions taking the dialog by reference, so forward declarations suffice here.
 */
#pragma once
#include <string>
class CKivDlg;
struct Panel;
void SetUpPass(CKivDlg& dlg, const std::string& path);
void CreatePanelPictures(CKivDlg& dlg, Panel& p);
void AddCarrier(CKivDlg& dlg, Panel& p);
