#pragma once
class CKivDlg;
void VisitorGate(CKivDlg& dlg);    // the gate of the main tick
void VisitorTick(CKivDlg& dlg);    // one tick of timer 6
void CancelVisitor(CKivDlg& dlg);
