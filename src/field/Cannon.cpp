// Placeholder: filled in by its subsystem's work.
#include "field/Cannon.h"
#include "app/CKivDlg.h"
void CannonUpkeep(CKivDlg&) {}
void SeedFlight(CKivDlg&) {}
void AimCannon(CKivDlg&, float, float) {}
double SignedAngle(double, double, double, double) { return 0; }
void FireCannon(CKivDlg&) {}
int FindEnemyAt(const CKivDlg&, float, float) { return -1; }
