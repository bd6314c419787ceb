/*
 * Free functions over card panels: the lookups read a const Panel, while those that may change a
 * panel also take the dialog; references let the forward declarations suffice.
 */
#pragma once
#include <cstdint>
class CKivDlg;
struct Panel;
struct ObjectRecord;
/* Test index before using x and y: -1 means no slot, and 0 is a valid one. */
struct SlotPos { int index = -1; float x = 0, y = 0; };
int HitSlot(const Panel& p, float x, float y);
SlotPos FindFreeSlot(const Panel& p);
SlotPos FindLockedCard(const Panel& p, int32_t kind);
int FindCardByKind(const Panel& p, int32_t kind);
int32_t PickedKind(const Panel& p);
void ClearSelection(CKivDlg& dlg, Panel& p);
bool CancelPick(CKivDlg& dlg, Panel& p);
bool LockSlot(CKivDlg& dlg, Panel& p, int i);
void PickCard(CKivDlg& dlg, Panel& p, int i);
void SendCard(CKivDlg& dlg, Panel& p, int i, float fromX, float fromY, float toX, float toY);
void HidePanel(CKivDlg& dlg, Panel& p, bool forget);
void UpdateHover(CKivDlg& dlg, Panel& p, float x, float y);
int32_t KindCoolTime(const CKivDlg& dlg, int32_t kind);
bool RefreshKindStats(const CKivDlg& dlg, int32_t kind, ObjectRecord& unit);
