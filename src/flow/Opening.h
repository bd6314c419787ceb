#pragma once
class CKivDlg;
void OpeningTick(CKivDlg& dlg);   // one tick of timer 5
void LoadingStep(CKivDlg& dlg);   // after picture 48
void SkipOpening(CKivDlg& dlg);   // a press during pictures 1..46
