#pragma once
class CKivDlg;
void CannonUpkeep(CKivDlg& dlg);
void SeedFlight(CKivDlg& dlg);
void AimCannon(CKivDlg& dlg, float x, float y);
double SignedAngle(double ux, double uy, double vx, double vy);
void FireCannon(CKivDlg& dlg);
int FindEnemyAt(const CKivDlg& dlg, float x, float y);
