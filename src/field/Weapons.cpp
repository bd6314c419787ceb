// Placeholder: filled in by its subsystem's work.
#include "field/Weapons.h"
#include "app/CKivDlg.h"
void Fire(CKivDlg&, int) {}
int32_t CreateWeaponObject(CKivDlg&, float, float, float, float, float, float, float, float, float, const ObjectRecord&) { return 0; }
int CreateStrikeObject(CKivDlg&, float, float, float, float, float, float, const ObjectRecord&) { return -1; }
void WeaponStep(CKivDlg&, int) {}
void EffectStep(CKivDlg&, int) {}
int FindHitTarget(const CKivDlg&, int) { return -1; }
std::vector<int> CollectSplashVictims(const CKivDlg&, float, float, float, float, int32_t) { return {}; }
int FindCreatureById(const CKivDlg&, int32_t) { return -1; }
bool BoxesOverlap(const ObjectRecord&, const ObjectRecord&) { return false; }
void ReleaseWeapon(CKivDlg&, int32_t) {}
