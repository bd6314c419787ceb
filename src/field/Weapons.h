#pragma once
#include <cstdint>
#include <vector>
class CKivDlg;
struct ObjectRecord;
void Fire(CKivDlg& dlg, int i);
int32_t CreateWeaponObject(CKivDlg& dlg, float x1, float y1, float z1, float x2, float y2, float z2, float dx,
                           float dy, float dz, const ObjectRecord& creature);
int CreateStrikeObject(CKivDlg& dlg, float x1, float y1, float z1, float x2, float y2, float z2,
                       const ObjectRecord& creature);
void WeaponStep(CKivDlg& dlg, int i);
void EffectStep(CKivDlg& dlg, int i);
int FindHitTarget(const CKivDlg& dlg, int i);
std::vector<int> CollectSplashVictims(const CKivDlg& dlg, float x1, float y1, float x2, float y2, int32_t side);
int FindCreatureById(const CKivDlg& dlg, int32_t id);
bool BoxesOverlap(const ObjectRecord& a, const ObjectRecord& b);
void ReleaseWeapon(CKivDlg& dlg, int32_t id);
