#pragma once
class CKivDlg;
void BonusGate(CKivDlg& dlg);       // the gate of the main tick
void PlaceBonusItem(CKivDlg& dlg);
void StepBonusItem(CKivDlg& dlg);
