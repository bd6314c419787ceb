// Placeholder: filled in by its subsystem's work.
#include "field/Combat.h"
#include "app/CKivDlg.h"
bool CanAttack(const CKivDlg&, int) { return false; }
int FindBlocker(const CKivDlg&, int) { return -1; }
int HitObjectById(CKivDlg&, int32_t, int8_t) { return -1; }
void MeleeHit(CKivDlg&, int) {}
void StrikeArea(CKivDlg&, int, int8_t) {}
void ApplyBeatStyle(CKivDlg&, int, int) {}
void Death(CKivDlg&, int, int) {}
