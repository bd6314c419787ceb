#pragma once
#include <cstdint>
class CKivDlg;
bool CanAttack(const CKivDlg& dlg, int a);
int FindBlocker(const CKivDlg& dlg, int a);
int HitObjectById(CKivDlg& dlg, int32_t id, int8_t damage);
void MeleeHit(CKivDlg& dlg, int a);
void StrikeArea(CKivDlg& dlg, int a, int8_t damage);
void ApplyBeatStyle(CKivDlg& dlg, int a, int b);
void Death(CKivDlg& dlg, int victim, int killer);
